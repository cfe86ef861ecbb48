#pragma once

#include <string>

namespace engine {

/// A write-ahead log or journal that an earlier version of the table, or another file, left beside the main file, read
/// before the database opens so that the files can be kept as they were when taking it in would cost them.
struct LeftoverLog {
    /// Reads the log beside `path`, if it has anything in it.
    static LeftoverLog read(const std::string& path);

    bool exists() const { return !log.empty(); }
    /// Whether the database, having taken in `framesTaken` frames of the log, holds less than the log claims.
    bool claimsMoreThan(long framesTaken) const { return !readable || claimedFrames > framesTaken; }
    /// Whether the main file says that it keeps a log, as the files of earlier versions do.
    bool mainFileKeepsALog() const;

    /// The main file as it was, read where a log or a journal lies beside it.
    std::string mainFile;
    std::string log;
    /// A rollback journal beside the main file, which SQLite would roll back into it at the first read.
    std::string journal;
    /// Whether the log's header makes sense.
    bool readable = false;
    /// Frames up to the last one that belongs to the log's current run, whole or not.
    long claimedFrames = 0;
};

}  // namespace engine
