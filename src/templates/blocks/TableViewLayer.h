#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "templates/pages/PageSchemas.h"

namespace QmApp::Controls {

/// The tag of the scrolling view in a `TableViewLayer` or a `ScrollviewLayer`.
inline constexpr int kScrollViewTag = 2000;

/// A scrolling table with one cell for each component of a list.
class TableViewLayer : public engine::ColorLayer {
public:
    /// The node in cell i has this tag plus i.
    static constexpr int kFirstCellTag = 5000;

    static TableViewLayer* create(engine::ui::ScrollDirection direction = engine::ui::ScrollDirection::Horizontal) {
        return engine::make<TableViewLayer>(direction);
    }
    explicit TableViewLayer(engine::ui::ScrollDirection direction);

    /// Takes the frame of the list's "layout" class, or an empty one, and fills it with a table.
    engine::ui::TableView* render(Schema::ListViewData list);

    virtual int numberOfCellsInTableView() const { return static_cast<int>(list_.items.size()); }
    /// An index outside the list gives no size and an empty cell.
    virtual engine::Size tableCellSizeForIndex(int index);
    virtual engine::Node* tableCellAtIndex(int index);
    virtual void tableCellTouched(int /*index*/) {}
    virtual void scrollViewDidScroll() {}
    virtual void scrollViewDidZoom() {}
    virtual engine::ui::ScrollDirection getScrollDirection() const { return direction_; }

private:
    bool hasCell(int index) const { return index >= 0 && index < numberOfCellsInTableView(); }
    bool isHorizontal() const { return getScrollDirection() == engine::ui::ScrollDirection::Horizontal; }
    engine::Size withSpacing(const Node& node, int index) const;

    /// The layer's own copy, since it keeps its measurements in the components.
    Schema::ListViewData list_;
    engine::ui::ScrollDirection direction_;
};

/// A horizontal strip that holds the nodes of all the components of a list at once.
class ScrollviewLayer : public engine::Layer {
public:
    static ScrollviewLayer* create() { return engine::make<ScrollviewLayer>(); }

    engine::ui::ScrollView* render(const Schema::ListViewData& list);

    virtual void scrollViewDidScroll() {}
    virtual void scrollViewDidZoom() {}
};

}  // namespace QmApp::Controls
