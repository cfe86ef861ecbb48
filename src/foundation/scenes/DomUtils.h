#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/util/SharedObject.h"

namespace engine {
class Node;
}

namespace QmApp::Common {

/// What a node carries for `DomUtils`: a selector, attributes and records by key. It ends with the node.
class DomElement {
public:
    /// Adds the record unless the key already has one; null removes the key.
    void setData(const std::string& key, SharedObject data);
    SharedObject getData(const std::string& key) const;

    std::string selector;
    std::map<std::string, std::string> attributes;

private:
    std::map<std::string, SharedObject> data_;
};

/// Tags nodes and finds them again, as a web page does its elements. A null node gives null, "" or nothing.
namespace DomUtils {

using Nodes = std::vector<engine::Node*>;

/// Shares a record (any shared or unique pointer) with the node, as `DomElement::setData` does.
void setData(engine::Node* node, const std::string& key, SharedObject data);
SharedObject getData(const engine::Node* node, const std::string& key);
/// The record if it was stored as a `T`: `getData<IUITemplateData>(button, IUITemplateData::kNodeDataKey)`.
template <class T>
std::shared_ptr<T> getData(const engine::Node* node, const std::string& key) {
    return getData(node, key).as<T>();
}

void setSelector(engine::Node* node, const std::string& selector);
std::string getSelector(const engine::Node* node);
void setAttribute(engine::Node* node, const std::string& name, const std::string& value);
std::string getAttribute(const engine::Node* node, const std::string& name);

/// The first matching descendant: the node's own children are tried first, then each child's descendants in turn.
engine::Node* querySelector(const engine::Node* node, const std::string& selector);
engine::Node* queryAttribute(const engine::Node* node, const std::string& name, const std::string& value);
engine::Node* getChildByTag(const engine::Node* node, int tag);
engine::Node* getChildByTagRecursive(const engine::Node* node, int tag);

/// Every matching descendant, each before its own descendants.
Nodes querySelectorAll(const engine::Node* node, const std::string& selector);
Nodes queryAttributeAll(const engine::Node* node, const std::string& name, const std::string& value);
/// The first child with the tag of the node and of each of its descendants.
Nodes getChildrenByTagRecursive(const engine::Node* node, int tag);
/// Every descendant: the node's children, then each child's descendants in turn.
Nodes getChildenRecursive(const engine::Node* node);

/// Removes every descendant that has the selector, with clean-up.
void removeChildrenRecursive(engine::Node* node, const std::string& selector);
/// Takes the whole tree below the node apart, except the insides of system-font labels.
void removeChildenRecursive(engine::Node* node);

}  // namespace DomUtils
}  // namespace QmApp::Common
