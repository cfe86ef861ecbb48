#pragma once

#include "controls/tray/EditableListViewItemNode.h"
#include "engine/ui/ScrollView.h"

namespace QmApp::Controls {

/// The piece tray: a vertical list whose items are pulled out leftwards onto another node, the environment, and slide
/// back in where they are let go over the list. Item 0 is the lowest.
///
/// Set the size, the environment and the callbacks, then `render`. The pluck callback moves the wrapper out:
///
///     auto* wrapper = EditableListViewItemNode::wrapperOf(piece);
///     const Vec2 place = toLocal(wrapper->worldPosition());
///     tray->pluckItem(wrapper);
///     wrapper->setPosition(place);
///     addChild(wrapper, z);
///
/// A wrapper that is dropped on the environment stays there, and can be dragged again in any direction.
class EditableListView : public engine::ui::ScrollView {
public:
    using ItemNode = EditableListViewItemNode;
    using Callback = ItemNode::Callback;

    /// The centre heights of the items, in their order, and the height of them all with their margins.
    struct Positions {
        std::vector<float> y;
        float total = 0;
    };

    /// Vertical and clipping; bounce is the user's to switch on.
    static EditableListView* create(engine::Size size = {}) { return engine::make<EditableListView>(size); }
    using ScrollView::ScrollView;

    void setEnvNode(Node* environment) { environment_ = environment; }
    /// An item has been pulled out.
    void setOnPluckToEnvCallback(Callback callback) { onPluckToEnv_ = std::move(callback); }
    /// An item that is out has been let go away from the list; call `repackAfterRemove` to close its gap.
    void setOnDropToEnvCallback(Callback callback) { onDropToEnv_ = std::move(callback); }
    /// An item has been let go and is in the list, whether or not it had been out.
    void setOnDropToList(Callback callback) { onDropToList_ = std::move(callback); }
    /// An item has been pressed, in the list or out of it.
    void setOnItemActiveInList(Callback callback) { onItemActiveInList_ = std::move(callback); }
    float getItemMarginY() const { return itemMarginY_; }
    void setItemMarginY(float margin) { itemMarginY_ = margin; }

    /// Replaces the items, and shows the top of the list. No nodes change nothing.
    void render(const std::vector<Node*>& nodes);
    void elegantRender(const std::vector<Node*>& /*nodes*/) {}
    /// Lays the items out at once, a short list centred, and scrolls the content up by `offset`.
    void refresh(float offset = 0);
    /// Fades the wrapped nodes; 0 seconds sets their opacity at once.
    void fadeOutItems(float seconds);
    void fadeInItems(float seconds);

    const std::vector<engine::Ref<ItemNode>>& getItems() const { return items_; }
    /// The operations on single items take the wrapper; given anything else they report false or do nothing.
    bool isListItem(const Node* wrapper) const;
    /// Takes the wrapper out, with clean-up and fully opaque, and leaves its gap. It lives to the end of the frame.
    bool pluckItem(Node* wrapper);
    /// The same, and leaves the wrapped node without a parent.
    bool pluckAndUnwrapItem(Node* wrapper);
    /// Slides the items together after that wrapper has been plucked.
    void repackAfterRemove(const Node* wrapper);
    /// Plucks and repacks.
    void removeItem(Node* wrapper);
    void removeAllItems();
    /// Takes a wrapper back in at the height where it is on the screen, and slides the others aside.
    void addItem(ItemNode* wrapper);

    ItemNode* wrapNodeInsideItemNodeWrapper(Node* node);
    /// Ends the wrapper, wherever it is, and returns its node without a parent: note its place first.
    Node* unwrapNodeFromItemNodeWrapper(Node* wrapper);
    /// Shrinks the wrapper, if need be, to the list's width less the margin and to half its height.
    void setItemScale(ItemNode* wrapper) const;

    std::size_t findItemInsertionIndex(const Node* wrapper) const;
    Positions calculatePositionsAndHeight() const;
    /// The items stacked round the wrapper, which is the item at `index` and keeps the height `y`.
    Positions calculatePositionsAndHeightAfterItemInsert(const Node* wrapper, float y, std::size_t index) const;
    /// How far the lowest item should rise when an item of that height has gone and `total` is left.
    float calculateInnerContainerOffsetY(float total, float removedHeight) const;
    void resizeInnerContainer(engine::Size size, float offset);

    /// A list of coloured bars in the middle of `parent`, to try the control out.
    static EditableListView* tryListView(Node* parent);
    static std::vector<Node*> createDummyItems();

private:
    void createItemListFromRawNodes(const std::vector<Node*>& nodes);
    void addAllItems();
    float scaleInList(const Node& wrapper) const;
    void closeGap(const Node& removed);
    void animateItemsToNewPosition(const std::vector<float>& positions, float offset, engine::Size size);
    void fadeItems(float seconds, int opacity);
    float slotHeight(const Node& wrapper) const { return wrapper.boundingBox().size.height + itemMarginY_; }

    std::vector<engine::Ref<ItemNode>> items_;
    float itemMarginY_ = 10;
    engine::Weak<Node> environment_;
    Callback onPluckToEnv_;
    Callback onDropToEnv_;
    Callback onDropToList_;
    Callback onItemActiveInList_;
};

}  // namespace QmApp::Controls
