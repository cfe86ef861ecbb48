/*
 * Holds the two array readers of Keys that need no template.
 */
#include "templates/activities/Keys.h"

namespace QmApp::Schema {

std::vector<Keys> Keys::each(std::string_view key) const {
    const auto elements = json_.getSubItems(key);
    // Building from a range converts each dictionary to a Keys, which the explicit constructor
    // allows.
    return {elements.begin(), elements.end()};
}

void Keys::read(std::string_view key, std::map<std::string, std::string>& pairs) const {
    for (const auto& pair : json_.getSubItems(key))
        pairs[pair.getItemStringValue("name")] = pair.getItemStringValue("value");
}

}  // namespace QmApp::Schema
