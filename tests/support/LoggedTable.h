#pragma once

#include <map>
#include <string>

namespace support {

/// The files of a table as earlier versions of the game left them: every row in a write-ahead log that was never
/// taken into the main file, which holds only the database's first page.
struct LoggedTable {
    /// One commit for the table and one for each row, in the order of the keys.
    static LoggedTable make(const std::map<std::string, std::string>& rows);

    /// Writes both files, as `path` and beside it.
    void writeTo(const std::string& path) const;

    std::string mainFile;
    std::string log;
};

}  // namespace support
