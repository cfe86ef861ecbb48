#pragma once

#include "engine/ui/Menu.h"

namespace QmApp::Controls {

/// A menu that picks the item which the finger came down on, however it moves afterwards.
class QmMenu : public engine::ui::Menu {
public:
    static QmMenu* create() { return engine::make<QmMenu>(); }

    /// From now on the menu shares its touches with what lies beneath.
    void registerTouchHandlers() { listenForTouches(false); }
    void onTouchMoved(const engine::Touch& /*touch*/) override {}
};

}  // namespace QmApp::Controls
