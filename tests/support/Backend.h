#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "storyapp/GameScoreSchema.h"

namespace support {

/// The real score backend, emptied, and reached past the game's own client.
///
/// CTest starts it for the suites whose name ends in "BackendTest", and runs their tests one at a time.
class Backend {
public:
    using Record = QmApp::Schema::GameScoreSchema;

    Backend();

    /// The three settings, for `AppOptions::environment`.
    const std::map<std::string, std::string>& environment() const { return environment_; }

    void add(const Record& record) const;
    /// Stores the text as it is, whatever its shape.
    void addText(const std::string& json) const;
    std::vector<Record> records() const;
    /// Fails the test when the user has more than one.
    std::optional<Record> recordOf(const std::string& userId) const;

private:
    std::string request(const std::string& method, const std::string& pathEnd, const std::string& body = {}) const;

    std::map<std::string, std::string> environment_;
};

/// The record of an account that has won its first `levelsWon` levels, each with two stars and `scoreEach` points.
Backend::Record accountRecord(const std::string& id, const std::string& name, int levelsWon, int scoreEach = 100);

}  // namespace support
