#pragma once

#include <functional>
#include <string>

#include "controls/layout/div.h"
#include "engine/core/Subscription.h"

namespace QmApp::JigsawCommon {

enum class ConsumableUpdateFlyoutType { Hints = 0, Lives = 1 };

/// Where the images of the store and of the lives and hints flyouts lie.
inline std::string purchaseImage(const std::string& file) {
    return "StoryApps/Tessivo/backgrounds/flyouts/purchase_flyouts/" + file;
}

/// A few lives or hints for diamonds: their picture and number on a plate, with the two-tap button that buys them.
/// The plate lies at the top of the box and the button hangs below it.
class ConsumableOffer : public Controls::div {
public:
    struct Look {
        engine::Size size;
        std::string plateImage;
        std::string iconImage;
    };

    static ConsumableOffer* create(ConsumableUpdateFlyoutType type, const Look& look,
                                   std::function<void()> onBought = {}) {
        return engine::make<ConsumableOffer>(type, look, std::move(onBought));
    }
    ConsumableOffer(ConsumableUpdateFlyoutType type, const Look& look, std::function<void()> onBought);

private:
    engine::Subscription diamondsChanged_;
};

}  // namespace QmApp::JigsawCommon
