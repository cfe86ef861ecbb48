#pragma once

#include <map>
#include <optional>
#include <string>

#include "templates/pages/PageSchemas.h"

namespace QmApp::Controls {

/// The size, spacing and place of a tile or a block, in points.
struct CssClass {
    int height = 0;
    int width = 0;
    /// The gap after a cell of a horizontal table, and the one before its first cell.
    int hPad = 0;
    int lead = 0;
    int firstVPad = 0;
    int secondVPad = 0;
    int y = 0;
    int x = 0;

    bool operator==(const CssClass&) const = default;
};

/// What a node that is styled or tapped remembers of where it came from.
struct UINodeData {
    static constexpr char kNodeDataKey[] = "UINodeData";

    static void attach(engine::Node* node, const Schema::IUIComponentData& component);
    /// Null when the node has none.
    static std::shared_ptr<UINodeData> of(const engine::Node* node);

    std::map<std::string, std::string> attributes;
    Schema::IUIComponentData component;
};

/// The fixed set of classes, worked out from the visible area at each call.
namespace CssClassFactory {

/// All zero for a name that is not known.
CssClass GetCssClass(const std::string& name);
/// Nothing when the node has no class.
std::optional<CssClass> GetCssClass(const engine::Node* node);
/// Does nothing for a node without a `UINodeData`.
void addClass(engine::Node* node, const std::string& name);

}  // namespace CssClassFactory
}  // namespace QmApp::Controls
