/*
 * Keeps web-like data on scene nodes in an attached `DomElement` and searches the tree by it.
 * Setters create the element on first use, while getters and searches only look for it, so reading
 * never adds one. The selector and attribute queries build a test and hand it to `findFirst` or
 * `findAll`; the recursive collectors use `visitTree` instead. Results are plain pointers into the
 * tree.
 */
#include "foundation/scenes/DomUtils.h"

#include <functional>

#include "engine/scene/Node.h"

namespace QmApp::Common {

void DomElement::setData(const std::string& key, SharedObject data) {
    if (data) {
        // `emplace` keeps a record that is already there: after storing a and then b under one
        // key, `getData` still gives a. To replace a record, pass null first.
        data_.emplace(key, std::move(data));
    } else {
        data_.erase(key);
    }
}

SharedObject DomElement::getData(const std::string& key) const {
    const auto found = data_.find(key);
    return found == data_.end() ? nullptr : found->second;
}

namespace DomUtils {
namespace {

using engine::Node;
using Test = std::function<bool(const Node*)>;

const DomElement* elementOf(const Node* node) { return node ? node->attachment<DomElement>() : nullptr; }

DomElement& elementFor(Node& node) {
    auto* element = node.attachment<DomElement>();
    return element ? *element : node.attach(DomElement{});
}

Test hasSelector(const std::string& selector) {
    // The test refers to the caller's string and does not copy it, so it must be used while that
    // string lives, as the queries do within one expression.
    return [&](const Node* node) { return elementOf(node) && elementOf(node)->selector == selector; };
}

Test hasAttribute(const std::string& name, const std::string& value) {
    // A missing attribute reads as "", so an empty value also matches elements without the
    // attribute. Nodes that have no element at all never match.
    return [&](const Node* node) { return elementOf(node) && getAttribute(node, name) == value; };
}

Node* findFirst(const Node* node, const Test& matches) {
    if (!node) return nullptr;
    for (Node* child : node->children()) {
        if (matches(child)) return child;
    }
    // The second pass goes deep into one child before it tries the next, so the match need not be
    // the shallowest. If the first child has a match three levels down and the second child has
    // one directly below it, the first child's is returned.
    for (Node* child : node->children()) {
        if (Node* found = findFirst(child, matches)) return found;
    }
    return nullptr;
}

Nodes findAll(const Node* node, const Test& matches, Nodes found = {}) {
    if (!node) return found;
    for (Node* child : node->children()) {
        if (matches(child)) found.push_back(child);
        // The list is moved into the call and back out, so one vector gathers the results of the
        // whole walk.
        found = findAll(child, matches, std::move(found));
    }
    return found;
}

/// Visits the node and then each of its descendants, parents first.
void visitTree(const Node* node, const std::function<void(const Node&)>& visit) {
    if (!node) return;
    visit(*node);
    for (Node* child : node->children()) visitTree(child, visit);
}

}  // namespace

void setData(Node* node, const std::string& key, SharedObject data) {
    if (node) elementFor(*node).setData(key, std::move(data));
}

SharedObject getData(const Node* node, const std::string& key) {
    return elementOf(node) ? elementOf(node)->getData(key) : nullptr;
}

void setSelector(Node* node, const std::string& selector) {
    if (node) elementFor(*node).selector = selector;
}

std::string getSelector(const Node* node) { return elementOf(node) ? elementOf(node)->selector : std::string{}; }

void setAttribute(Node* node, const std::string& name, const std::string& value) {
    if (node) elementFor(*node).attributes[name] = value;
}

std::string getAttribute(const Node* node, const std::string& name) {
    const DomElement* element = elementOf(node);
    return element && element->attributes.contains(name) ? element->attributes.at(name) : std::string{};
}

Node* querySelector(const Node* node, const std::string& selector) { return findFirst(node, hasSelector(selector)); }

Node* queryAttribute(const Node* node, const std::string& name, const std::string& value) {
    return findFirst(node, hasAttribute(name, value));
}

Node* getChildByTag(const Node* node, int tag) {
    // The tag belongs to the node itself, so this search also finds nodes without a `DomElement`.
    return findFirst(node, [tag](const Node* child) { return child->tag() == tag; });
}

Node* getChildByTagRecursive(const Node* node, int tag) { return getChildByTag(node, tag); }

Nodes querySelectorAll(const Node* node, const std::string& selector) { return findAll(node, hasSelector(selector)); }

Nodes queryAttributeAll(const Node* node, const std::string& name, const std::string& value) {
    return findAll(node, hasAttribute(name, value));
}

Nodes getChildrenByTagRecursive(const Node* node, int tag) {
    Nodes found;
    visitTree(node, [&](const Node& parent) {
        // Each parent adds at most one entry, so siblings that share the tag are not all listed.
        if (Node* child = parent.childByTag(tag)) found.push_back(child);
    });
    return found;
}

Nodes getChildenRecursive(const Node* node) {
    Nodes found;
    visitTree(node, [&](const Node& parent) {
        // All children of a node go in before any grandchild: for children A and B, where A holds
        // A1, the result is A, B, A1.
        found.insert(found.end(), parent.children().begin(), parent.children().end());
    });
    return found;
}

void removeChildrenRecursive(Node* node, const std::string& selector) {
    for (Node* match : querySelectorAll(node, selector)) match->removeFromParent();
}

void removeChildenRecursive(Node* node) {
    if (!node) return;
    // The loop runs over a copy, because `removeFromParent` changes the node's own list.
    const auto children = node->children();
    for (Node* child : children) {
        if (getSelector(child) != "SystemFontLabel") removeChildenRecursive(child);
        child->removeFromParent();
    }
}

}  // namespace DomUtils
}  // namespace QmApp::Common
