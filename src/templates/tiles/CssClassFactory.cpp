/*
 * Keeps a data record on a node and works out the sizes and positions that belong to style class
 * names. A node gets its record first, then a class name among the record's attributes, and a
 * lookup by node reads that name and goes on to the lookup by name. The measures follow the
 * visible area at the time of the call, so a result is not kept up to date when that area changes.
 */
#include "templates/tiles/CssClassFactory.h"

#include "foundation/scenes/DomUtils.h"
#include "foundation/util/Geometry.h"

namespace QmApp::Controls {
namespace {

constexpr char kClassName[] = "className";

// Height comes first, then width. Fractions are cut off, so 127.5 becomes 127.
CssClass sized(double height, double width, int hPad = 0, int lead = 0) {
    return {.height = static_cast<int>(height), .width = static_cast<int>(width), .hPad = hPad, .lead = lead};
}

/// As wide as the screen, and `lift` above its lower edge.
CssClass band(float height, float lift) {
    const engine::Vec2 origin = Common::Utilities::getVisibleOrigin();
    CssClass css = sized(height, Common::Utilities::getVisibleSize().width);
    // Counted from the visible origin, so that a cropped screen still shows the whole lift.
    css.y = static_cast<int>(origin.y + lift);
    css.x = static_cast<int>(origin.x);
    return css;
}

}  // namespace

void UINodeData::attach(engine::Node* node, const Schema::IUIComponentData& component) {
    // The new record starts without attributes, so a class is added only after this.
    auto record = std::make_shared<UINodeData>(UINodeData{.component = component});
    // The cached node could be this very one, which would then never end.
    record->component.cachedNode.reset();
    Common::DomUtils::setData(node, kNodeDataKey, record);
}

std::shared_ptr<UINodeData> UINodeData::of(const engine::Node* node) {
    return Common::DomUtils::getData<UINodeData>(node, kNodeDataKey);
}

CssClass CssClassFactory::GetCssClass(const std::string& name) {
    const engine::Size visible = Common::Utilities::getVisibleSize();
    // The origin is what is cut off at one edge; doubled, it covers both. An origin 16 up gives
    // 32, so `big` is 224 instead of 256.
    const engine::Vec2 cropped = Common::Utilities::getVisibleOrigin() * 2;
    const float big = 256 - cropped.y;
    const float half = (255 - cropped.y) / 2;
    const float third = (252 - cropped.y) / 3;
    const float chartCell = (visible.width - 80) / 3;
    const float numberCell = (visible.width - 90) / 5;
    // Shares are taken before fractions are cut off: uncropped, `half` is 127.5, which makes a
    // game tile 127 high and 191 wide. With a visible width of 480 a chart cell is (480 - 80) / 3,
    // or 133, wide and 145 high.
    const std::pair<const char*, CssClass> classes[] = {
        {"BRQ.ListView", band(258 - cropped.y, 27)},
        {"BRQ.GameTile", sized(half, half * 150 / 100, 10)},
        {"BRQ.HomeTile", sized(big, 384 - cropped.x, 25, 46)},
        {"TW5.AlphabetBigTile", sized(big, big)},
        {"TW5.NumberBigTile", sized(big, big)},
        {"TW5.BigTile", sized(big, big * 75 / 100)},
        {"TW5.ChartTile", sized(chartCell + 12, chartCell)},
        {"TW5.AlphabetChartTile", sized(chartCell, chartCell)},
        {"TW5.NumberChartTile", sized(numberCell, numberCell)},
        {"TW5.MoreTile", sized(third * 55 / 100, third * 1.66)},
        {"TW5.SmallTile", sized(third, third * 1.66, 10)},
        {"PanelView", band(visible.height, 28)},
        {"VerticalPanelView", band(visible.height, 0)},
        {"CountItemsLayout", band(visible.height, 0)},
    };
    for (const auto& [className, css] : classes) {
        if (name == className) return css;
    }
    // An unknown name gives the default values and no error.
    return {};
}

std::optional<CssClass> CssClassFactory::GetCssClass(const engine::Node* node) {
    const auto record = UINodeData::of(node);
    // Nothing means that the node has no record or no class; a class with an unknown name still
    // gives a default `CssClass`.
    if (!record || !record->attributes.contains(kClassName)) return std::nullopt;
    return GetCssClass(record->attributes[kClassName]);
}

void CssClassFactory::addClass(engine::Node* node, const std::string& name) {
    // Replaces an earlier name, so a node has one class at a time. A node without a record is left
    // as it is.
    if (const auto record = UINodeData::of(node)) record->attributes[kClassName] = name;
}

}  // namespace QmApp::Controls
