/*
 * Shows a list of components either as a table that asks for cells by index or as a strip that
 * builds them all up front. The table works through callbacks into the layer for the cell count,
 * sizes and nodes. A component has to be loaded before its size is known, so the first size
 * request measures it and keeps the result in the layer's copy of the list for later requests.
 */
#include "templates/blocks/TableViewLayer.h"

#include "foundation/util/Geometry.h"
#include "templates/tiles/CssClassFactory.h"
#include "templates/tiles/TemplateFactory.h"

namespace QmApp::Controls {
namespace {

using engine::Node;
using engine::Size;
using engine::ui::ScrollDirection;
using Schema::ListViewData;

constexpr int kFirstCellIndent = 46;
constexpr int kStripGap = 30;
constexpr int kStripHeight = 238;

CssClass layoutOf(const ListViewData& list) {
    const auto layout = list.attributes.find(ListViewData::kLayout);
    return layout == list.attributes.end() ? CssClass{} : CssClassFactory::GetCssClass(layout->second);
}

}  // namespace

TableViewLayer::TableViewLayer(ScrollDirection direction)
    : ColorLayer(engine::kWhite.withAlpha(0)), direction_(direction) {}

// The size must be set before the table is created, which takes it from contentSize(), and list_
// must be filled before reload(), since the callbacks read it.
engine::ui::TableView* TableViewLayer::render(ListViewData list) {
    const CssClass frame = layoutOf(list);
    setContentSize({frame.width, frame.height});
    setPosition({frame.x, frame.y});
    list_ = std::move(list);

    // These callbacks must return a value even when the layer is gone, so they test a weak pointer
    // and answer with no cells; those without a result use whileAlive instead.
    const engine::Weak<TableViewLayer> self{this};
    auto* table = engine::ui::TableView::create(
        contentSize(), {.count = [self] { return self ? self->numberOfCellsInTableView() : 0; },
                        .sizeAt = [self](int index) { return self ? self->tableCellSizeForIndex(index) : Size{}; },
                        .cellAt = [self](int index) { return self ? self->tableCellAtIndex(index) : nullptr; }});
    table->setDirection(getScrollDirection());
    table->setOnCellTapped(engine::whileAlive(this, [this](int index) { tableCellTouched(index); }));
    table->setOnScroll(engine::whileAlive(this, [this] { scrollViewDidScroll(); }));
    table->setTag(kScrollViewTag);
    addChild(table);
    table->reload();
    return table;
}

Size TableViewLayer::tableCellSizeForIndex(int index) {
    if (!hasCell(index)) return {};
    Schema::IUIComponentData& component = list_.items[index];
    // Zero means not yet measured. In a longer list the node loaded here serves only for
    // measuring, and tableCellAtIndex() loads another.
    if (component.cellWidth == 0 || component.cellHeight == 0) {
        Node* node = TemplateFactory::LoadOrEmpty(component);
        // A lone cell is sure to be shown next, and is often a whole chart.
        if (list_.items.size() == 1) component.cachedNode = node;
        const Size size = withSpacing(*node, index);
        component.cellWidth = static_cast<int>(size.width);
        component.cellHeight = static_cast<int>(size.height);
    }
    return {component.cellWidth, component.cellHeight};
}

Size TableViewLayer::withSpacing(const Node& node, int index) const {
    const auto css = CssClassFactory::GetCssClass(&node);
    if (!css || !isHorizontal()) return node.contentSize();
    // The first cell gets lead, and the last a second hPad: with hPad 10 and lead 20, three nodes
    // 100 wide take 130, 110 and 120. A lone cell counts as the first.
    const int margin = index == 0 ? css->lead : index == numberOfCellsInTableView() - 1 ? css->hPad : 0;
    return {node.width() + css->hPad + margin, node.height() + css->firstVPad + css->secondVPad};
}

Node* TableViewLayer::tableCellAtIndex(int index) {
    Node* cell = Node::create();
    if (!hasCell(index)) return cell;
    Schema::IUIComponentData& component = list_.items[index];
    // The kept node is taken out of the component, so it serves one cell only and a later request
    // loads a new one.
    engine::Ref<Node> node = std::exchange(component.cachedNode, nullptr);
    if (!node) node = TemplateFactory::LoadOrEmpty(component);
    node->setTag(kFirstCellTag + index);
    if (index == 0 && isHorizontal()) node->setPosition({kFirstCellIndent, 0});
    cell->addChild(node);
    return cell;
}

engine::ui::ScrollView* ScrollviewLayer::render(const ListViewData& list) {
    const CssClass frame = layoutOf(list);
    setPosition({frame.x, frame.y});

    auto* view = engine::ui::ScrollView::create({Common::Utilities::getVisibleSize().width, kStripHeight});
    // Nodes 100 and 200 wide land at 46 and 176, and x ends at 406, so the inner width includes a
    // gap after the last node.
    int x = kFirstCellIndent;
    for (const Schema::IUIComponentData& component : list.items) {
        Node* node = TemplateFactory::LoadOrEmpty(component);
        node->setPosition({x, 0});
        view->addChild(node);
        x += static_cast<int>(node->width()) + kStripGap;
    }
    view->setInnerSize({x, kStripHeight});
    view->setDirection(ScrollDirection::Horizontal);
    view->setBounces(true);
    view->setSwallowsTouches(false);
    view->setOnScroll(engine::whileAlive(this, [this] { scrollViewDidScroll(); }));
    view->setTag(kScrollViewTag);
    addChild(view);
    return view;
}

}  // namespace QmApp::Controls
