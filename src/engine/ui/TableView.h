#pragma once

#include "engine/ui/ScrollView.h"

namespace engine::ui {

/// One scrolling row of cells from the left, or one column from the top. Only the cells in view exist: a cell is made
/// when it scrolls in and dropped when it scrolls out. The table bounces, and lets its touches through.
class TableView : public ScrollView {
public:
    /// Where the cells come from. `cellAt` gives a node to be placed by its lower-left corner, or null for a gap.
    struct Source {
        std::function<int()> count;
        std::function<Size(int index)> sizeAt;
        std::function<Node*(int index)> cellAt;
    };

    static TableView* create(Size size, Source source) { return make<TableView>(size, std::move(source)); }
    TableView(Size size, Source source);

    /// Measures every cell anew and goes back to the first. Call it once the direction is set.
    void reload();
    /// Null while that cell is out of view.
    Node* cellAt(int index) const;
    /// Called when a finger comes down on a cell and lifts without having moved.
    void setOnCellTapped(std::function<void(int index)> callback) { onCellTapped_ = std::move(callback); }

protected:
    void onContentMoved() override;

private:
    struct Slot {
        Rect area;
        Weak<Node> cell;
    };

    void showCellsInView();
    void reportTap(const Touch& touch);

    Source source_;
    std::vector<Slot> slots_;
    std::function<void(int)> onCellTapped_;
};

}  // namespace engine::ui
