#pragma once

#include "engine/draw/Text.h"
#include "engine/scene/FittedText.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// White text, tinted by `setColor`; emoji keep their colours. Its content size is that of the text, or its dimensions
/// where they are set.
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
    /// The text wraps to a width above 0, and gets smaller rather than overflow a height above 0. At its smallest
    /// size it is cut short, with an ellipsis, rather than overflow the box or the maximum width.
    Size dimensions() const { return style_.dimensions; }
    void setDimensions(Size dimensions);
    /// Makes a text that would be wider smaller instead, without wrapping it: for translations on buttons.
    void setMaxWidth(float width);
    void setAlignment(TextAlign across, TextAlignY down = TextAlignY::Top);
    /// The width is in points.
    void setOutline(Color color, float width);
    /// Which end of a text that is cut short stays in view: the start unless this says otherwise.
    void setKeptEnd(KeptEnd kept);
    /// A text that would have to get smaller than this to fit is cut short at this size instead.
    void setSmallestFontSize(float size);
    /// The text as it is drawn: its lines, and their size in points, which may differ from the content size.
    const std::vector<std::string>& shownLines() const { return layout_.lines; }
    Size textSize() const { return layout_.size; }
    /// How many of the shown characters draw as boxes, for want of a face that has them.
    size_t missingGlyphs() const { return countMissingGlyphs(layout_, style_.font); }

protected:
    void draw(Canvas& canvas) override;

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    KeptEnd keptEnd_ = KeptEnd::Start;
    float smallestFontSize_ = 0;
    TextLayout layout_;
    Ref<Texture> texture_;
    Ref<Texture> colourTexture_;
    float texturePixelsPerPoint_ = 0;
    Vec2 lastDrawnAt_;
    unsigned lastDrawnFrame_ = 0;
};

}  // namespace engine
