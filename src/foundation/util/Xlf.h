#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
class XMLNode;
}  // namespace tinyxml2

namespace QmApp::Common::Utilities {

/// Parses the asset at `primaryPath`, or else the one at `fallbackPath`. Never null: when both fail, the document
/// holds the error. Callers include <tinyxml2.h>.
std::unique_ptr<tinyxml2::XMLDocument> loadResPath(const std::string& primaryPath, const std::string& fallbackPath);

}  // namespace QmApp::Common::Utilities

/// Readers of XLF elements. Each accepts a null element.
namespace QmApp::Common::XlfUtils {

/// The text of the first child of that name, or the default when there is no such child or it has no text.
std::string getXlfNodeStringValue(const tinyxml2::XMLElement* element, const char* childName,
                                  const std::string& defaultValue = {});
int getXlfNodeIntValue(const tinyxml2::XMLElement* element, const char* childName, int defaultValue);

/// The attribute's value, or "".
std::string getAttribute(const tinyxml2::XMLElement* element, const char* name);
/// The child elements in document order: those of that name, or all of them.
std::vector<const tinyxml2::XMLElement*> getChildren(const tinyxml2::XMLElement* element, const char* name = nullptr);
/// Follows the first child of each name from a document or an element; null when one is missing.
const tinyxml2::XMLElement* findElement(const tinyxml2::XMLNode* parent, std::initializer_list<const char*> path);

}  // namespace QmApp::Common::XlfUtils
