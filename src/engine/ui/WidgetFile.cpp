/*
 * Reads a JSON file and builds its widget tree top down: readWidgetFile() parses the text,
 * makeLayout() makes the root, and fill() sets each widget's common properties and recurses into
 * its children, which makeWidget() creates by type. Values go through member() and small
 * converters that fall back to a default when a key is absent or has the wrong type, so odd
 * entries do not stop the build.
 */
#include "engine/ui/WidgetFile.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

using Json = rapidjson::Value;

// fill() recurses once per level, so this bounds its stack use. Widgets 32 levels below the root
// are still created, but their children are ignored.
constexpr int kMaxDepth = 32;

// Gives a shared null value for an absent key, so lookups need no check. The object must be a JSON
// object.
const Json& member(const Json& object, const char* key) {
    static const Json absent;
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? absent : found->value;
}

float number(const Json& value, float fallback = 0) { return value.IsNumber() ? value.GetFloat() : fallback; }

std::string text(const Json& value) { return value.IsString() ? value.GetString() : ""; }

Font fontOf(const Json& json) {
    const std::string name = text(member(json, "font"));
    const float size = number(member(json, "fontSize"), Font{}.size);
    return name.ends_with(".ttf") ? Font::file(name, size) : Font::system(name, size);
}

std::optional<Color> colorOf(const Json& json) {
    const Json& channels = member(json, "color");
    if (!channels.IsArray() || channels.Size() != 3) return {};
    // Clamps before the cast, as converting an out-of-range float to an integer is undefined:
    // [300, -5, "x"] gives 255, 0, 0.
    const auto channel = [&](unsigned index) {
        return static_cast<std::uint8_t>(std::clamp<float>(number(channels[index]), 0, UINT8_MAX));
    };
    return Color{channel(0), channel(1), channel(2)};
}

Layout* makeLayout(const Json& json) {
    Layout* layout = Layout::create({number(member(json, "width")), number(member(json, "height"))});
    if (const auto color = colorOf(json)) layout->setBackgroundColor(*color);
    return layout;
}

Widget* makeWidget(const Json& json) {
    const std::string type = text(member(json, "type"));
    if (type == "image") return ImageView::create(text(member(json, "image")));
    if (type == "button") {
        Button* button = Button::create(text(member(json, "image")));
        if (json.HasMember("text")) {
            button->setTitleFont(fontOf(json));
            button->setTitleText(text(json["text"]));
        }
        return button;
    }
    if (type == "text") {
        Label* label = Label::create(text(member(json, "text")), fontOf(json));
        label->setColor(colorOf(json).value_or(kWhite));
        return Text::create(label);
    }
    return makeLayout(json);
}

void fill(Widget& widget, const Json& json, int depth) {
    widget.setName(text(member(json, "name")));
    if (const Json& tag = member(json, "tag"); tag.IsInt()) widget.setTag(tag.GetInt());
    widget.setPosition({number(member(json, "x")), number(member(json, "y"))});

    const Json& children = member(json, "children");
    if (!children.IsArray() || depth == kMaxDepth) return;
    for (const Json& entry : children.GetArray()) {
        if (!entry.IsObject()) continue;
        Widget* child = makeWidget(entry);
        fill(*child, entry, depth + 1);
        widget.addChild(child);
    }
}

}  // namespace

Layout* readWidgetFile(const std::string& path) {
    rapidjson::Document document;
    // The iterative parser keeps deeply nested input off the call stack. A failed read or parse
    // leaves a document that is no object.
    document.Parse<rapidjson::kParseIterativeFlag>(Files::get().read(path).value_or("").c_str());
    if (!document.IsObject()) {
        logError("readWidgetFile: %s is missing or malformed", path.c_str());
        return Layout::create();
    }
    Layout* root = makeLayout(document);
    fill(*root, document, 0);
    return root;
}

}  // namespace engine::ui
