#pragma once

#include "engine/ui/ScrollView.h"

namespace QmApp::Controls {

/// A horizontal scroll view that can be turned a page at a time.
class QmListView : public engine::ui::ScrollView {
public:
    static QmListView* create(engine::Size size = {}) { return engine::make<QmListView>(size); }
    explicit QmListView(engine::Size size);

    /// 0 at the left end, and when there is nothing to scroll; 100 at the right end.
    float getScrollPercent() const;
    /// Named for the way the content moves: `scrollLeft` shows what is further right.
    void scrollLeft(Node* sender = nullptr);
    void scrollRight(Node* sender = nullptr);

private:
    float scrollRange() const { return innerSize().width - width(); }
    void turnPage(float fromPercent, float pages);
};

}  // namespace QmApp::Controls
