#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace QmApp::Schema {

/// One swatch of a colouring page's board.
struct ColorBoardSchema {
    /// Which of the colour picker's fifteen swatches.
    int colorCode = 0;
    std::string src_img;
    int x = 0;
    int y = 0;
    int rotation = 0;
    double scale = 1;
    std::string action;
};

}  // namespace QmApp::Schema

namespace QmApp::Controls {

/// The named colours, as texts for `Utilities::parseHexColor`, and a menu of swatches that sets the current colour.
class ColorPicker {
public:
    static constexpr char GREEN[] = "60A917";
    static constexpr char EMARALD[] = "008A00";
    static constexpr char BLUE[] = "0050EF";
    static constexpr char CYAN[] = "1BA1E2";
    static constexpr char RED[] = "E51400";
    static constexpr char CRIMSON[] = "A20025";
    static constexpr char MAGENTA[] = "D80073";
    static constexpr char PINK[] = "F472D0";
    static constexpr char ORANGE[] = "FA6800";
    static constexpr char YELLOW[] = "E3C800";
    static constexpr char MAUVE[] = "76608A";
    static constexpr char OLIVE[] = "6D8764";
    static constexpr char STEEL[] = "647687";
    static constexpr char WHITE[] = "FFFFFF";
    static constexpr char BLACK[] = "010000";
    static constexpr char BROWN[] = "C35D15";
    static constexpr char VIOLET[] = "663399";
    static constexpr char PURPLE[] = "800080";
    static constexpr char GREY[] = "CCCCCC";

    static constexpr std::array colorList{GREEN, EMARALD, BLUE,  CYAN,  RED,   CRIMSON, MAGENTA, PINK,   ORANGE, YELLOW,
                                          MAUVE, OLIVE,   STEEL, WHITE, BLACK, BROWN,   VIOLET,  PURPLE, GREY};
    static constexpr std::array uiSafeColorList{GREEN, BLUE, RED, MAGENTA, PINK, ORANGE, YELLOW, WHITE, BROWN, VIOLET};
    static constexpr std::array uiSafeDarkColorList{GREEN, BLUE, RED, MAGENTA, PINK, ORANGE, BROWN, VIOLET};

    static engine::Color getRandColor();
    static std::string getRandColorStr();
    static engine::Color getRandColorExcept(engine::Color excluded);
    static engine::Color getRandUISafeColor();
    static std::string getRandUISafeColorStr();
    static engine::Color getRandUISafeDarkColor();
    /// `uiSafeColorList` without white.
    static std::vector<std::string> getRandUISafeColorList();
    /// The text key of a palette colour, or "".
    static std::string getColorName(const std::string& hex);
    /// The palette colour for "red" or "color_red"; black for an unknown word.
    static std::string getColorCode(const std::string& name);

    static ColorPicker& getInstance();
    ColorPicker() { resetColor(); }

    static bool noColorSelected();
    engine::Color getColor() const { return color_; }
    void setColor(engine::Color color) { color_ = color; }
    void resetColor();

    /// A new row of the fifteen swatches.
    engine::Node* getNode() { return createNode(); }
    engine::Node* createNode();
    /// Swatches placed by the records; one with an unknown colour is left out.
    engine::Node* getColorBoard(const std::vector<Schema::ColorBoardSchema>& board);
    /// Chooses the swatch whose index is the sender's tag.
    static void colorMenuCallback(engine::Node* sender);

private:
    engine::Color color_;
};

}  // namespace QmApp::Controls
