/*
 * Loads XML with tinyxml2 and reads values out of it without the caller testing for null at each
 * step. `loadResPath` gives the document, `findElement` and `getChildren` lead to elements, and
 * the value readers take those. The element pointers belong to the document and are valid only
 * while it lives.
 */
#include "foundation/util/Xlf.h"

#include <tinyxml2.h>

#include "engine/storage/Files.h"
#include "foundation/util/AppProfiler.h"
#include "foundation/util/Text.h"

namespace QmApp::Common {

using tinyxml2::XMLElement;

std::unique_ptr<tinyxml2::XMLDocument> Utilities::loadResPath(const std::string& primaryPath,
                                                              const std::string& fallbackPath) {
    const ProfiledScope profiled{"Utilities::loadResPath"};
    auto document = std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
    for (const std::string& path : {primaryPath, fallbackPath}) {
        const std::string text = engine::Files::get().read(path).value_or("");
        // A file that cannot be read counts as empty text, which fails to parse, so the loop moves
        // on to the fallback. `Parse` clears the document first, so nothing of the first try is
        // left.
        if (document->Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS) break;
    }
    return document;
}

std::string XlfUtils::getXlfNodeStringValue(const XMLElement* element, const char* childName,
                                            const std::string& defaultValue) {
    const XMLElement* child = element ? element->FirstChildElement(childName) : nullptr;
    return child && child->GetText() ? child->GetText() : defaultValue;
}

int XlfUtils::getXlfNodeIntValue(const XMLElement* element, const char* childName, int defaultValue) {
    const std::string text = getXlfNodeStringValue(element, childName);
    // The default stands in for absent or empty text only; "abc" gives 0.
    return text.empty() ? defaultValue : Utilities::toInt(text);
}

std::string XlfUtils::getAttribute(const XMLElement* element, const char* name) {
    const char* value = element ? element->Attribute(name) : nullptr;
    return value ? value : "";
}

std::vector<const XMLElement*> XlfUtils::getChildren(const XMLElement* element, const char* name) {
    std::vector<const XMLElement*> children;
    if (!element) return children;
    for (auto* child = element->FirstChildElement(name); child; child = child->NextSiblingElement(name)) {
        children.push_back(child);
    }
    return children;
}

const XMLElement* XlfUtils::findElement(const tinyxml2::XMLNode* parent, std::initializer_list<const char*> path) {
    for (const char* name : path) {
        // Once a name is missing, `parent` stays null through the rest of the path.
        if (parent) parent = parent->FirstChildElement(name);
    }
    return parent ? parent->ToElement() : nullptr;
}

}  // namespace QmApp::Common
