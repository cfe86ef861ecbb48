#pragma once

#include "engine/draw/Text.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// White text, tinted by `setColor`. Its content size is that of the text, or its dimensions where they are set.
class Label : public Node {
public:
    static Label* create(std::string text, Font font, Size dimensions = {}) {
        return make<Label>(std::move(text), std::move(font), dimensions);
    }
    Label(std::string text, Font font, Size dimensions = {});
    ~Label() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const Font& font() const { return style_.font; }
    void setFont(Font font);
    /// The text wraps to a width above 0, and gets smaller rather than overflow a height above 0.
    Size dimensions() const { return style_.dimensions; }
    void setDimensions(Size dimensions);
    /// Makes a text that would be wider smaller instead, without wrapping it: for translations on buttons.
    void setMaxWidth(float width);
    void setAlignment(TextAlign across, TextAlignY down = TextAlignY::Top);
    /// The width is in points.
    void setOutline(Color color, float width);

protected:
    void draw(Canvas& canvas) override;

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    Ref<Texture> texture_;
    float texturePixelsPerPoint_ = 0;
    Vec2 lastDrawnAt_;
    unsigned lastDrawnFrame_ = 0;
};

}  // namespace engine
