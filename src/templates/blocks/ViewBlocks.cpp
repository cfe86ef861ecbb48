/*
 * Turns page records into nodes, with a different arrangement for each kind of block: tables,
 * packed columns, charts, or nodes left at the positions they load with. A block reads its record
 * through recordOf(), which supplies a blank one if need be, and has its components loaded by the
 * template factory. The cluster block sits on top of the others, picking a block for each
 * component by name and rendering that component's data with it.
 */
#include "templates/blocks/ViewBlocks.h"

#include <cmath>
#include <span>

#include "engine/core/Log.h"
#include "foundation/navigation/BigFactory.h"
#include "foundation/util/AppProfiler.h"
#include "foundation/util/Geometry.h"
#include "foundation/util/Text.h"
#include "templates/blocks/TableViewLayer.h"
#include "templates/tiles/CssClassFactory.h"
#include "templates/tiles/TemplateFactory.h"

namespace QmApp::Controls {
namespace {

using Common::SharedObject;
using engine::Node;
using engine::ui::ScrollDirection;
using Schema::ClusterDataSchema;
using Schema::IUIComponentData;
using Schema::ListViewData;

constexpr int kGridGap = 2;
constexpr int kChartGap = 5;
constexpr int kChartSideMargins = 40;
constexpr int kChartLeft = 35;
constexpr int kChartBottomMargin = 20;
constexpr char kHomeTilesCreatorId[] = "QuizApp.HomeTilesListViewBlock";

// The caller gets the layer and not the table that render() returns, because the table is a child
// of the layer.
Node* renderTable(const ListViewData& list, ScrollDirection direction) {
    auto* layer = TableViewLayer::create(direction);
    layer->render(list);
    return layer;
}

/// Components that have nothing to show take no place.
std::vector<Node*> loadNodes(std::span<const IUIComponentData> components) {
    // The result can be shorter than the input, so an index into it does not identify a component.
    std::vector<Node*> nodes;
    for (const IUIComponentData& component : components) {
        Node* node = TemplateFactory::Load(component);
        if (node && node->width() > 0) nodes.push_back(node);
    }
    return nodes;
}

// The chart is tested first, so it wins when a name contains both texts, and a name with neither
// gets a grid. Only the home tiles can give null.
ViewBlock* createBlock(const std::string& name) {
    using Common::Utilities::contains;
    if (contains(name, ClusterDataSchema::kChartBlock)) return engine::make<ChartViewBlock>();
    if (!contains(name, ClusterDataSchema::kHomeTilesBlock)) return engine::make<GridViewBlock>();
    // The cast gives null both when nothing was created and when the created node is not a
    // ViewBlock.
    auto* block = dynamic_cast<ViewBlock*>(Common::BigFactory::getInstance().createNode(kHomeTilesCreatorId, ""));
    if (!block) engine::logError("No view block is registered as %s", kHomeTilesCreatorId);
    return block;
}

}  // namespace

Node* ListViewBlock::render(const SharedObject& data) {
    return renderTable(*recordOf<ListViewData>(data), ScrollDirection::Horizontal);
}

Node* VerticalListViewBlock::render(const SharedObject& data) {
    return renderTable(*recordOf<ListViewData>(data), ScrollDirection::Vertical);
}

// Tiles go down from the top until one ends at or below the gap, which closes the column. With a
// top of 300, tiles 98 high land at 200, 100 and 0, and the fourth starts the next column. A
// column is as wide as its last tile plus the gap.
Node* GridViewBlock::render(const SharedObject& data) {
    setOpacity(engine::kOpaque);
    const Common::ProfiledScope profiled{"GridViewBlock::render:loop"};
    const int top = CssClassFactory::GetCssClass("BRQ.ListView").height;
    int x = 0;
    float y = top;
    int openColumnWidth = 0;
    for (Node* tile : loadNodes(recordOf<ListViewData>(data)->items)) {
        y -= tile->height() + kGridGap;
        tile->setPosition({x, y});
        addChild(tile);
        openColumnWidth = static_cast<int>(tile->width() + kGridGap);
        if (y <= kGridGap) {
            y = top;
            // The exchange resets the width to zero, so a column that has just been closed is not
            // counted again in the content size below.
            x += std::exchange(openColumnWidth, 0);
        }
    }
    setContentSize({x + openColumnWidth, top});
    return this;
}

Node* ChartViewBlock::render(const SharedObject& data) {
    setOpacity(engine::kOpaque);
    setContentSize({});
    Common::AppProfiler::getInstance().markI("ChartViewBlock::render");
    const Common::ProfiledScope profiled{"ChartViewBlock::render:loop"};

    const auto list = recordOf<ListViewData>(data);
    // The first component is the header and is left out here. An empty list needs offset 0, since
    // a subspan may not start past the end.
    const auto cells = loadNodes(std::span{list->items}.subspan(list->items.empty() ? 0 : 1));
    const float visibleWidth = Common::Utilities::getVisibleSize().width;
    // The first cell's width stands for all of them, and it is above zero because loadNodes()
    // drops the rest. A visible width of 1024 and cells 200 wide give 984 / 200, so 4 columns.
    const int columns = cells.empty() ? 0 : static_cast<int>((visibleWidth - kChartSideMargins) / cells[0]->width());
    if (columns <= 0) {
        engine::logError("A chart has %s", cells.empty() ? "no cells" : "no room for a column");
        return this;
    }

    Node* header = TemplateFactory::LoadOrEmpty(list->items.front());
    const int count = static_cast<int>(cells.size());
    // Rounds up, so that a partly filled row counts: 10 cells in 4 columns make 3 rows.
    const int rows = (count + columns - 1) / columns;
    const float chartHeight = header->height() + (cells[0]->height() + kChartGap) * rows + kChartBottomMargin;
    header->setPosition({0, chartHeight - header->height()});
    addChild(header);

    // The cursor is the top left of the next cell. With a header 60 high and 3 rows of cells 100
    // high, the chart is 395 high, the header sits at 335, and the rows at 235, 130 and 25.
    engine::Vec2 cursor{kChartLeft, header->position().y + kChartGap};
    for (int index = 0; index < count; ++index) {
        Node* cell = cells[index];
        const float step = cell->height() + kChartGap;
        cell->setPosition({cursor.x, cursor.y - step});
        addChild(cell);
        cursor.x += cell->width() + kChartGap;
        if ((index + 1) % columns == 0) cursor = {kChartLeft, cursor.y - std::trunc(step)};
    }
    setContentSize({std::trunc(visibleWidth), chartHeight});
    return this;
}

Node* FluidListViewBlock::render(const SharedObject& data) {
    setOpacity(engine::kOpaque);
    for (Node* node : loadNodes(recordOf<ListViewData>(data)->items)) addChild(node);
    return this;
}

Node* AbsolutePositionViewBlock::render(const SharedObject& data) {
    setOpacity(engine::kOpaque);
    for (Node* node : loadNodes(recordOf<Schema::AbsolutePositionViewBlockSchema>(data)->components)) addChild(node);
    const CssClass css = CssClassFactory::GetCssClass("CountItemsLayout");
    // The size comes from the layout class alone, whatever area the nodes cover.
    setContentSize({css.width + css.hPad + css.lead, css.height + css.hPad + css.lead});
    return this;
}

Node* ClusterViewBlock::render(const SharedObject& data) {
    const auto cluster = recordOf<ClusterDataSchema>(data);
    engine::Size total;
    for (const IUIComponentData& component : cluster->components) {
        ViewBlock* block = createBlock(component.templateName);
        // What render() returns is added, not the block, because a list block returns a separate
        // layer. A component that yields no node is skipped and adds nothing to the size.
        Node* node = block ? block->render(component.data) : nullptr;
        if (!node) continue;
        addChild(node);
        // Fractions are dropped after each addition: widths of 100.6 and 50.6 add up to 150.
        total = {std::trunc(total.width + node->width()), std::trunc(total.height + node->height())};
    }
    setContentSize(total);
    return this;
}

}  // namespace QmApp::Controls
