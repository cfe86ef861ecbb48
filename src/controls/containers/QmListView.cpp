#include "controls/containers/QmListView.h"

#include <cmath>

namespace QmApp::Controls {
namespace {

constexpr float kWhole = 100;
// Less than the whole view, so that the edge of the last page still shows.
constexpr float kPagePercentOfView = 90;
constexpr float kTurnSeconds = 0.6f;
constexpr float kShortestRange = 0.1f;

}  // namespace

QmListView::QmListView(engine::Size size) : ScrollView(size) { setDirection(engine::ui::ScrollDirection::Horizontal); }

float QmListView::getScrollPercent() const {
    return scrollRange() > kShortestRange ? -offset().x * kWhole / scrollRange() : 0;
}

void QmListView::scrollLeft(Node* /*sender*/) { turnPage(getScrollPercent(), 1); }

void QmListView::scrollRight(Node* /*sender*/) { turnPage(std::trunc(getScrollPercent()), -1); }

void QmListView::turnPage(float fromPercent, float pages) {
    if (scrollRange() <= kShortestRange) return;
    const float percent = fromPercent + pages * width() / scrollRange() * kPagePercentOfView;
    scrollTo({-scrollRange() * percent / kWhole, offset().y}, kTurnSeconds);
}

}  // namespace QmApp::Controls
