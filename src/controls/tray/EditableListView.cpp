/*
 * Keeps a scrolling vertical stack of wrapped nodes packed while items leave and return. `render`
 * wraps the nodes and `refresh` lays them out at once, while `closeGap` and `addItem` work out new
 * centre heights and a rise, and pass both to `animateItemsToNewPosition`. `items_` runs from the
 * lowest item up, and both the stacking and the insertion search rely on that order. Plucking
 * leaves the inner height as it was, which is how `repackAfterRemove` later tells that a gap is
 * still open.
 */
#include "controls/tray/EditableListView.h"

#include <algorithm>
#include <cmath>

#include "controls/ColorPicker.h"
#include "controls/effects/NodeBuilders.h"
#include "engine/action/Actions.h"
#include "foundation/util/Geometry.h"
#include "foundation/util/Random.h"

namespace QmApp::Controls {

using engine::Size;
using engine::Vec2;
namespace act = engine::act;
namespace Utilities = Common::Utilities;

namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr int kSlideTag = 7302;
constexpr int kFadeTag = 7303;
constexpr float kShortestFade = 0.001f;
constexpr float kUnnoticedGap = 2;

}  // namespace

void EditableListView::render(const std::vector<Node*>& nodes) {
    if (nodes.empty()) return;
    removeAllItems();
    createItemListFromRawNodes(nodes);
    addAllItems();
    refresh();
    setOffset({0, height() - innerSize().height});
}

void EditableListView::createItemListFromRawNodes(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) items_.emplace_back(wrapNodeInsideItemNodeWrapper(node));
}

void EditableListView::addAllItems() {
    for (const auto& item : items_) addChild(item);
}

void EditableListView::removeAllItems() {
    // The list is emptied before the loop, because unwrapping erases from `items_` and would
    // otherwise invalidate the iteration.
    for (const auto& item : std::exchange(items_, {})) unwrapNodeFromItemNodeWrapper(item);
}

EditableListView::ItemNode* EditableListView::wrapNodeInsideItemNodeWrapper(Node* node) {
    unwrapNodeFromItemNodeWrapper(ItemNode::wrapperOf(node));
    ItemNode* wrapper = ItemNode::create();
    // The wrapper takes the environment and the callbacks as they are now; setting others on the
    // list later does not reach it.
    wrapper->setEnvNode(environment_);
    wrapper->setListNode(this);
    wrapper->setOnPluckToEnvCallback(onPluckToEnv_);
    wrapper->setOnDropToEnvCallback(onDropToEnv_);
    wrapper->setOnDropToList(onDropToList_);
    wrapper->setOnItemActiveInList(onItemActiveInList_);
    // Puts the node's lower left corner at the wrapper's origin whatever its anchor: a node 80
    // wide, anchored at 0.5, goes to x = 40.
    node->setPosition({node->width() * node->anchor().x, node->height() * node->anchor().y});
    wrapper->addChild(node);
    setItemScale(wrapper);
    return wrapper;
}

engine::Node* EditableListView::unwrapNodeFromItemNodeWrapper(Node* wrapper) {
    auto* item = dynamic_cast<ItemNode*>(wrapper);
    if (!item) return nullptr;
    Node* inner = item->getInnerNode();
    // Without clean-up, so that a fade goes on when the node is wrapped again.
    if (inner) inner->removeFromParent(false);
    item->removeListener();
    item->removeFromParent();
    std::erase(items_, item);
    return inner;
}

void EditableListView::setItemScale(ItemNode* wrapper) const {
    const Node* inner = wrapper->getInnerNode();
    if (!inner) return;
    wrapper->setContentSize(inner->contentSize());
    wrapper->setScale(scaleInList(*wrapper));
}

float EditableListView::scaleInList(const Node& wrapper) const {
    // In a list of 60 by 300 with a margin of 10 an item has to fit 50 by 150, so one of 100 by 40
    // is halved and one of 40 by 40 keeps its size.
    return std::min(1.f, Utilities::getScaleF(wrapper.contentSize(), {width() - itemMarginY_, height() / 2}));
}

EditableListView::Positions EditableListView::calculatePositionsAndHeight() const {
    Positions positions;
    for (const auto& item : items_) {
        // The centre lies half a slot above the stack so far: two items 40 high with a margin of
        // 10 give 25 and 75, and a total of 100.
        positions.y.push_back(positions.total + slotHeight(*item) / 2);
        positions.total += slotHeight(*item);
    }
    return positions;
}

void EditableListView::refresh(float offset) {
    const Positions positions = calculatePositionsAndHeight();
    const float lift = std::max(height() - positions.total, 0.f) / 2;
    for (std::size_t index = 0; index < items_.size(); ++index) {
        items_[index]->stopAction(kSlideTag);
        items_[index]->setPosition({width() / 2, lift + positions.y[index]});
    }
    resizeInnerContainer({width(), positions.total}, offset);
}

void EditableListView::resizeInnerContainer(Size size, float offset) {
    const Vec2 before = this->offset();
    setInnerSize(size);
    setOffset(before + Vec2{0, direction() == engine::ui::ScrollDirection::Vertical ? offset : 0});
}

bool EditableListView::isListItem(const Node* wrapper) const {
    return std::ranges::any_of(items_, [wrapper](const auto& item) { return item.get() == wrapper; });
}

bool EditableListView::pluckItem(Node* wrapper) {
    if (!isListItem(wrapper)) return false;
    auto* item = static_cast<ItemNode*>(wrapper);
    item->removeFromParent();
    std::erase(items_, item);
    // The clean-up has ended any fade.
    if (Node* inner = item->getInnerNode()) inner->setOpacity(engine::kOpaque);
    return true;
}

bool EditableListView::pluckAndUnwrapItem(Node* wrapper) {
    if (!pluckItem(wrapper)) return false;
    unwrapNodeFromItemNodeWrapper(wrapper);
    return true;
}

void EditableListView::removeItem(Node* wrapper) {
    if (pluckItem(wrapper)) closeGap(*wrapper);
}

void EditableListView::repackAfterRemove(const Node* wrapper) {
    if (wrapper && std::abs(calculatePositionsAndHeight().total - innerSize().height) >= kUnnoticedGap) {
        closeGap(*wrapper);
    }
}

void EditableListView::closeGap(const Node& removed) {
    const Positions positions = calculatePositionsAndHeight();
    // Outside the list the wrapper may have been given another scale, so the height it had here is
    // worked out anew.
    float rise = calculateInnerContainerOffsetY(positions.total, removed.height() * scaleInList(removed));
    // A short list is centred in the view, wherever the content had been scrolled to.
    if (positions.total < height()) rise -= offset().y;
    animateItemsToNewPosition(positions.y, rise, {width(), positions.total});
}

float EditableListView::calculateInnerContainerOffsetY(float total, float removedHeight) const {
    if (total < height()) return (height() - total) / 2;
    // The items close in from both sides, unless an end of the list is in view.
    const float gap = removedHeight + itemMarginY_;
    const float top = offset().y + innerSize().height;
    const float rise = offset().y > -gap / 2 ? offset().y : gap / 2;
    // With a view of 300, content of 500 scrolled to its top (offset -200) and a gap of 50, `top`
    // is 300 and the rise is 50. The offset becomes -150, and the content, now 450 high, still
    // ends at the view's top edge.
    return top <= height() + rise ? height() + gap - top : rise;
}

void EditableListView::addItem(ItemNode* wrapper) {
    // Read while the wrapper still has its parent, on which its place on the screen depends.
    const Vec2 place = content()->toLocal(wrapper->worldPosition());
    wrapper->removeFromParent();
    // A wrapper can be dropped without having left `items_`; this keeps it from being listed
    // twice.
    std::erase(items_, wrapper);
    wrapper->setPosition(place);
    const std::size_t index = findItemInsertionIndex(wrapper);
    items_.emplace(items_.begin() + static_cast<std::ptrdiff_t>(index), wrapper);
    addChild(wrapper, 0);
    setItemScale(wrapper);

    const Positions packed = calculatePositionsAndHeight();
    // The rise keeps the dropped item at its height on the screen. With slots of 50, a drop at 90
    // among items at 25, 75 and 125 gets index 2, whose packed place is 125, so the rise is -35.
    const float rise = calculatePositionsAndHeightAfterItemInsert(wrapper, place.y, index).y.front() - packed.y.front();
    animateItemsToNewPosition(packed.y, rise, {width(), packed.total});
}

std::size_t EditableListView::findItemInsertionIndex(const Node* wrapper) const {
    // Relies on heights growing with the index. An equal height does not count as above, so the
    // newcomer goes over it; when nothing is above, the index is the size of the list.
    const auto isAbove = [wrapper](const auto& item) { return item->position().y > wrapper->position().y; };
    return static_cast<std::size_t>(std::ranges::find_if(items_, isAbove) - items_.begin());
}

EditableListView::Positions EditableListView::calculatePositionsAndHeightAfterItemInsert(const Node* wrapper, float y,
                                                                                         std::size_t index) const {
    Positions positions = calculatePositionsAndHeight();
    if (index >= items_.size() || items_[index].get() != wrapper) return positions;
    const float shift = y - positions.y[index];
    for (float& position : positions.y) position += shift;
    return positions;
}

void EditableListView::animateItemsToNewPosition(const std::vector<float>& positions, float offset, Size size) {
    // The content takes its final size and place at once, with the items held still on the screen. Nothing is then
    // left to correct when they arrive, whatever is scrolled, plucked or dropped meanwhile.
    const float contentBefore = this->offset().y;
    resizeInnerContainer(size, offset);
    // Measured rather than taken to be `offset`, as the scroll view may settle elsewhere. If a
    // rise of 120 moves the offset only from -20 to 0, the shift is 20 and, for a list of 100 in a
    // view of 300, the lift is the remaining 100.
    const float contentShift = this->offset().y - contentBefore;
    // A short list cannot be scrolled, so all of it has to come to rest in view.
    const float lift = std::clamp(offset - contentShift, 0.f, std::max(height() - size.height, 0.f));
    for (std::size_t index = 0; index < items_.size(); ++index) {
        ItemNode& item = *items_[index];
        item.stopAction(kSlideTag);
        item.setY(item.position().y - contentShift);
        item.run(act::moveTo(kSlideSeconds, {size.width / 2, lift + positions[index]}), kSlideTag);
    }
}

void EditableListView::fadeOutItems(float seconds) { fadeItems(seconds, 0); }

void EditableListView::fadeInItems(float seconds) { fadeItems(seconds, engine::kOpaque); }

void EditableListView::fadeItems(float seconds, int opacity) {
    for (const auto& item : items_) {
        Node* inner = item->getInnerNode();
        if (!inner) continue;
        // An older fade would go on overwriting the opacity set below.
        inner->stopAction(kFadeTag);
        if (seconds < kShortestFade) {
            inner->setOpacity(opacity);
        } else {
            inner->run(act::fadeTo(seconds, opacity), kFadeTag);
        }
    }
}

EditableListView* EditableListView::tryListView(Node* parent) {
    constexpr Size kSize{60, 300};
    EditableListView* list = create(kSize);
    list->setBackgroundColor(engine::kYellow);
    list->content()->setBackgroundColor(engine::kGreen);
    list->setBounces(true);
    list->setPosition(parent->contentSize().centre() - kSize.centre());
    list->setEnvNode(parent);
    list->render(createDummyItems());
    parent->addChild(list);
    return list;
}

std::vector<engine::Node*> EditableListView::createDummyItems() {
    // Twelve bars 70 wide, scaled by 50 / 70 to about 29 high, take some 463 points with their
    // margins, more than the list's 300, so there is something to scroll.
    constexpr std::size_t kCount = 12;
    constexpr float kHeight = 40;
    constexpr float kWidthStep = 10;
    constexpr int kFewestSteps = 4;
    constexpr int kTooManySteps = 8;
    std::vector<Node*> bars(kCount);
    for (Node*& bar : bars) {
        const float width = kWidthStep * Utilities::getRandomNumberWithinRange(kFewestSteps, kTooManySteps);
        bar = Utilities::createRectangle(kHeight, width, ColorPicker::getRandColorStr(), engine::kOpaque);
    }
    return bars;
}

}  // namespace QmApp::Controls
