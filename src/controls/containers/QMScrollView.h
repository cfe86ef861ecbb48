#pragma once

#include "engine/ui/ScrollView.h"

namespace QmApp::Controls {

/// The scroll view for pages to derive from.
class QMScrollView : public engine::ui::ScrollView {
public:
    static QMScrollView* create(engine::Size size = {}) { return engine::make<QMScrollView>(size); }
    using ScrollView::ScrollView;
};

}  // namespace QmApp::Controls
