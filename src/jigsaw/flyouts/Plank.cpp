/*
 * Builds a text plank for flyouts out of an image box and a centred label of limited width.
 */
#include "jigsaw/flyouts/Plank.h"

#include "controls/layout/QmLabel.h"
#include "storyapp/FlyoutParts.h"

namespace QmApp::JigsawCommon {

namespace FlyoutParts = StoryAppCommon::FlyoutParts;

Controls::div* createPlank(const std::string& image, const std::string& text, float lift, float share) {
    constexpr float kFontSize = 12;
    constexpr float kTextShareOfWidth = 0.9f;
    Controls::div* box = FlyoutParts::createImageBox(image, share);
    engine::Label* label = Controls::QmLabel::createBoldTextLabel(text, kFontSize);
    label->setAlignment(engine::TextAlign::Centre);
    // The box is already scaled by `share`, so the division gives back the plank's full width: 200
    // at a share of 0.9 makes a box of 180, and 0.9 * 180 / 0.9 allows 180 for the text.
    label->setMaxWidth(kTextShareOfWidth * box->width() / share);
    FlyoutParts::addCentred(box, label, {0, lift});
    return box;
}

}  // namespace QmApp::JigsawCommon
