/*
 * Declares a flyout that builds its whole content when the base asks for its controls.
 */
#pragma once

#include "jigsaw/flyouts/DiamondExchangeManager.h"
#include "storyapp/FlyoutBase.h"

namespace QmApp::JigsawCommon {

/// Lists the open offers of free diamonds, above a cart that leads to the store.
class DiamondExchangeFlyout : public StoryAppCommon::FlyoutBase {
public:
    static DiamondExchangeFlyout* create() { return build<DiamondExchangeFlyout>(); }
    DiamondExchangeFlyout();

protected:
    void loadUiControls() override { createLayout(); }

private:
    static std::string getAssetPath(const std::string& fileName);
    static std::string getItemIconImageName(DiamondExchangeType type);

    void createLayout();
    static Controls::div* createTitleDiv();
    static Controls::div* createItemBackgroundDiv();
    Controls::div* createFlyoutMainItem(const DiamondExchangeMeta& meta, float width);
    Controls::div* createActionMenu();

    // The handlers of an offer are static, so a login, share or video may finish after the flyout
    // has gone. The cart's handler is a member because it hides this flyout.
    static void onExchangeItemClicked(Controls::div& row, const DiamondExchangeMeta& meta);
    static void onExchangeItemResult(bool earned);
    void onExchangeFlyoutCartClicked();
    static void createAndShowStoreFlyout();
};

}  // namespace QmApp::JigsawCommon
