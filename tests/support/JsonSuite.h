#pragma once

#include <string>
#include <vector>

namespace support {

struct JsonCase {
    std::string name;
    std::string text;
    /// Whether every parser must accept it; otherwise every parser must refuse it.
    bool valid;
};

/// The cases of the public JSON parsing suite that leave a parser no choice, as its npm package holds them. The
/// package keeps texts as Unicode, so the few cases about a malformed byte carry a replacement character in its
/// place, which is malformed JSON all the same; the byte-exact ones are for the tests to add.
std::vector<JsonCase> jsonSuiteCases();

}  // namespace support
