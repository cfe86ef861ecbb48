/*
 * Fills the page and panel views from their records; each render adds its children to the view and
 * returns the view itself as the node. The page views handle the title, the picture and the music.
 * The panel views turn their clusters into a list and leave the layout to a list block, which
 * differs between the row and the column.
 */
#include "templates/pages/PageViews.h"

#include "engine/app/View.h"
#include "engine/audio/Audio.h"
#include "foundation/platform/ResolutionResource.h"
#include "foundation/util/Geometry.h"
#include "templates/blocks/ViewBlocks.h"
#include "templates/pages/PageSchemas.h"
#include "templates/tiles/TileParts.h"

namespace QmApp::Controls {
namespace {

namespace Utilities = Common::Utilities;
using Common::SharedObject;
using engine::Node;
using Schema::ListViewData;

// On a frame as wide as the small resource set; the title grows with the frame.
constexpr float kTitleFontSize = 24;
constexpr float kTitleFromLeft = 46;
// This is also the greatest height that the title may have before it is scaled down.
constexpr float kTitleFromTop = 35;
constexpr int kTitleZ = 2;

// Wraps the clusters as components, in panel order. Each configuration is copied into a shared
// record, so the list does not depend on the panel's lifetime.
std::shared_ptr<ListViewData> listOfClusters(const Schema::PanelDataSchema& panel, const char* layout) {
    auto list = std::make_shared<ListViewData>();
    list->attributes[ListViewData::kLayout] = layout;
    for (const Schema::ClusterConfigSchema& cluster : panel.clusters) {
        list->items.push_back(
            {.templateName = "ClusterWrapperTemplate", .data = std::make_shared<Schema::ClusterConfigSchema>(cluster)});
    }
    return list;
}

}  // namespace

Node* PageView::render(const SharedObject& data) {
    // A frame twice as wide as the small resource set gives a font size of 48.
    const float fontSize = engine::View::get().frameSize().width / Common::kSmallResource.size.width * kTitleFontSize;
    Node* title = TileParts::label(TileParts::heading(recordOf<Schema::PageDataSchema>(data)->title), fontSize);
    const engine::Vec2 origin = Utilities::getVisibleOrigin();
    // Heights count from the bottom, so the margin is subtracted from the top: a window 768 high
    // with its origin at 0 puts the title at 733.
    title->setPosition({origin.x + kTitleFromLeft, Utilities::getWinSize().height - origin.y - kTitleFromTop});
    // On a large frame it would run off the top of the screen.
    if (title->height() > kTitleFromTop) title->setScale(kTitleFromTop / title->height());
    addChild(title, kTitleZ);
    return this;
}

// The record is not used, so the page looks the same whether or not its file could be read.
Node* ChartPageView::render(const SharedObject&) {
    setOpacity(engine::kOpaque);
    return this;
}

Node* RhymePageView::render(const SharedObject& data) {
    setOpacity(engine::kOpaque);
    const auto page = recordOf<Schema::RhymePageDataSchema>(data);
    Node* picture = TileParts::picture(page->bgimage);
    picture->setY(Utilities::getVisibleOrigin().y);
    addChild(picture);

    auto& audio = engine::Audio::get();
    // Sound from the previous page is stopped even when this one has no audio, which then leaves
    // it silent.
    audio.stopMusic();
    audio.stopAllEffects();
    if (!page->bgaudio.empty()) audio.playMusic(page->bgaudio, true);
    return this;
}

Node* PanelView::render(const SharedObject& data) {
    const auto list = listOfClusters(*recordOf<Schema::PanelDataSchema>(data), "PanelView");
    addChild(engine::make<ListViewBlock>()->render(list));
    return this;
}

Node* VerticalPanelView::render(const SharedObject& data) {
    setOpacity(engine::kOpaque);
    const auto list = listOfClusters(*recordOf<Schema::PanelDataSchema>(data), "VerticalPanelView");
    addChild(engine::make<VerticalListViewBlock>()->render(list));
    return this;
}

}  // namespace QmApp::Controls
