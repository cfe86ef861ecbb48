/*
 * Splits a box into a strip for tabs at the top and a content area at the bottom. A tab only runs
 * its callback, so changing the content is left to that callback.
 */
#include "controls/containers/TabView.h"

#include "controls/buttons/TouchableSprite.h"

namespace QmApp::Controls {
namespace {

constexpr float kMargin = 10;

}  // namespace

// With a height of 300 and tabs of 40, the strip gets 50 and the content 240, which leaves 10
// between them.
TabView::TabView(engine::Size size, engine::Size tabSize)
    : div(size),
      strip_(div::create({size.width - kMargin, tabSize.height + kMargin})),
      content_(div::create({size.width, size.height - tabSize.height - 2 * kMargin})) {
    div* outer = div::create(size);
    outer->addChildToTop(strip_);
    outer->addChildToBottom(content_);
    addChildInCenter(outer);
}

void TabView::addTab(const std::string& position, const std::string& image, const std::string& /*title*/,
                     ClickCallback callback) {
    auto* tab = TouchableSprite::create(std::move(callback), true, SpriteTouchEffect::Normal);
    tab->setTexture(image);
    if (position == "right") {
        strip_->addChildToRight(tab);
    } else if (position == "center") {
        strip_->addChildInCenter(tab);
    } else {
        strip_->addChildToLeft(tab);
    }
}

}  // namespace QmApp::Controls
