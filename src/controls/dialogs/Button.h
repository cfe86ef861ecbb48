#pragma once

#include "engine/scene/Sprite.h"

namespace QmApp::Controls {

/// The face of a dialog's button: a flat rectangle with a darker lip and a centred title. It starts light grey, 45
/// by 15.
class Button : public engine::Sprite {
public:
    static constexpr engine::Size kDefaultSize{45, 15};
    static constexpr engine::Color kDefaultColor{238, 238, 238};

    static Button* create() { return engine::make<Button>(); }
    Button() { init(kDefaultSize, kDefaultColor); }

    void init(engine::Size size, engine::Color color);
    const std::string& getTitle() const { return title_; }
    void setTitle(const std::string& text, float fontSize, engine::Color textColor = engine::kBlack);
    void setTitle(const std::string& text, float fontSize, engine::Size size, engine::Color textColor,
                  engine::Color background);

protected:
    void draw(engine::Canvas& canvas) override;

private:
    std::string title_;
};

}  // namespace QmApp::Controls
