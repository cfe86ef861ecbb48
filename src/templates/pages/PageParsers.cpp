/*
 * Turns the JSON of page, cluster and rhyme files into schema records. registerPageParsers hands
 * one parse function for each query type to the DataController. Page and rhyme files are read key
 * by key, with the declare functions naming the keys of nested records. A cluster file takes a
 * longer path: each item's type is looked up in a table of readers, the reader fills a tile
 * record, and the tiles are gathered into one list for a single block.
 */
#include "templates/pages/PageParsers.h"

#include "engine/core/Log.h"
#include "foundation/data/DataController.h"
#include "foundation/util/Text.h"
#include "templates/activities/Keys.h"
#include "templates/pages/PageSchemas.h"
#include "templates/pages/TileSchemas.h"

namespace QmApp::Schema {

static void declare(const Keys& keys, ClusterConfigSchema& r) {
    // requestUri is what ClusterControl::fetchAndRender later passes to its model to get the
    // cluster file.
    keys("name", r.name)("title", r.title)("type", r.type)("requestUri", r.requestUri);
}

static void declare(const Keys& keys, PanelDataSchema& r) { keys("clusters", r.clusters); }

// These are the entries of the "subItems" list that readBigNumber reads.
static void declare(const Keys& keys, NumbersBigObjectSubItemTemplateSchema& r) {
    keys("image", r.image)("clicktarget", r.clicktarget)("posX", r.posX)("posY", r.posY);
}

}  // namespace QmApp::Schema

namespace QmApp::Services {
namespace {

using namespace Schema;
using Common::SharedObject;
using Tile = std::shared_ptr<IUITemplateData>;

// Headers and chart cells take this colour from the code; their readers do not look for a
// background in the file.
constexpr char kChartBackground[] = "F2F2F2";

/// An item of a cluster file: its own keys, and those of its "data" object.
struct Item {
    Keys own;
    Keys data;
};

void readPictureTile(const Item& item, IUITemplateData& r) {
    item.data("image", r.image)("title", r.title)("clicktarget", r.clicktarget)("backgroundColor", r.backgroundColor);
}

void readSmallTile(const Item& item, LargeImgTileTemplateSchema& r) {
    // tileOf has already read "type" into r.type, and "name" now goes into the same field, so this
    // must stay the later of the two.
    item.own("name", r.type);
    // The picture of a small tile goes into ownImage, not into the image field that the other
    // tiles fill.
    item.data("image", r.ownImage)("titleImg", r.titleImg)("title", r.title);
    item.data("clicktarget", r.clicktarget)("backgroundColor", r.backgroundColor);
    // The title inside "data" wins, and the item's own title is only a fallback. With "Shapes" in
    // "data" and "Play" on the item, the tile says "Shapes".
    if (r.title.empty()) item.own("title", r.title);
}

void readHeader(const Item& item, IUITemplateData& r) {
    item.data("title", r.title);
    r.backgroundColor = kChartBackground;
}

void readAlphabetCell(const Item& item, IUITemplateData& r) {
    item.data("image", r.image)("clicktarget", r.clicktarget);
    r.backgroundColor = kChartBackground;
}

void readGenericCell(const Item& item, IUITemplateData& r) {
    readAlphabetCell(item, r);
    // The caption is stored as the title, although its key is "text".
    item.data("text", r.title);
}

void readNumberCell(const Item& item, NumberChartTemplateSchema& r) {
    item.data("clicktarget", r.clicktarget)("number", r.number)("alpha", r.alpha)("color", r.color);
    r.backgroundColor = kChartBackground;
}

// This is the "name" inside "data", not the item's own one that readSmallTile uses.
void readAd(const Item& item, AdTileTemplateSchema& r) { item.data("name", r.adName); }

void readBigNumber(const Item& item, NumbersBigObjectTemplateSchema& r) {
    item.data("number", r.number)("subItems", r.subItems);
}

void readBigLetter(const Item& item, AlphabetBigObjectTemplateSchema& r) {
    item.data("image", r.image)("imageAudio", r.imageAudio)("word", r.word)("wordAudio", r.wordAudio);
    item.data("letter", r.letter)("letterAudio", r.letterAudio)("clicktarget", r.clicktarget);
}

void readModule(const Item& item, HomePageModuleTileSchema& r) {
    item.data("image", r.image)("title", r.title)("playimage", r.playimage)("playtarget", r.playtarget);
    item.data("rewardimage", r.rewardimage)("rewardtarget", r.rewardtarget);
}

// Wraps a reader so that readers of different record types fit in one table. Record is deduced
// from the reader's second parameter: readAd makes an AdTileTemplateSchema. The result is held as
// a pointer to the base, but the object keeps its full type, which IUIComponentData::tile relies
// on when it casts back.
template <class Record>
std::function<Tile(const Item&)> tileOf(void (*read)(const Item&, Record&)) {
    return [read](const Item& item) {
        auto record = std::make_shared<Record>();
        // The type is filled in before the reader runs, so that a reader can replace it.
        item.own("type", record->type);
        read(item, *record);
        return record;
    };
}

/// Null for a template that cluster files cannot name.
Tile readTile(const std::string& templateName, const CSJsonDictionary& json) {
    // The table is built on the first call and then reused. A new kind of tile needs an entry
    // here, or its items are skipped.
    static const std::map<std::string, std::function<Tile(const Item&)>> readers = {
        {"largeImgTileTemplate", tileOf(readPictureTile)},
        {"homePageModuletilev2", tileOf(readPictureTile)},
        {"moreButtonTileTemplateV5", tileOf(readPictureTile)},
        {"smallTileTemplateV2", tileOf(readSmallTile)},
        {"wideHeaderTemplate", tileOf(readHeader)},
        {"genericChartTemplate", tileOf(readGenericCell)},
        {"alphabetsChartTemplate", tileOf(readAlphabetCell)},
        {"adTile300x250", tileOf(readAd)},
        {"numberChartTemplate", tileOf(readNumberCell)},
        {"numbersBigObjectTemplate", tileOf(readBigNumber)},
        {"alphabetBigObjectTemplate", tileOf(readBigLetter)},
        {"homePageModuletile", tileOf(readModule)},
    };
    const auto reader = readers.find(templateName);
    if (reader == readers.end()) return nullptr;
    return reader->second({Keys{json}, Keys{json.getSubDictionary("data")}});
}

// Looks for a known block name anywhere within the type, so "HomeTilesListViewBlockV2" gives
// "HomeTilesListViewBlock". The chart name is tried first, and a type with neither name falls back
// to the grid.
std::string blockNameOf(const std::string& type) {
    for (const char* name : {ClusterDataSchema::kChartBlock, ClusterDataSchema::kHomeTilesBlock}) {
        if (Common::Utilities::contains(type, name)) return name;
    }
    return ClusterDataSchema::kGridBlock;
}

/// The items of all view blocks make one block, of the last one's type.
SharedObject processClusterDataSchema(const CSJsonDictionary& json, const Query& query) {
    auto list = std::make_shared<ListViewData>();
    list->attributes[ListViewData::kLayout] = "BRQ.ListView";
    std::string blockType;
    for (const CSJsonDictionary& block : json.getSubItems("viewBlocks")) {
        // Each block overwrites the type, while the items pile up in one list. A chart block of 3
        // items followed by a home tiles block of 2 gives 5 items in a home tiles block. With no
        // blocks at all, the type stays empty and the list goes to the grid.
        blockType = block.getItemStringValue("type");
        for (const CSJsonDictionary& item : block.getSubItems("data")) {
            const std::string templateName = item.getItemStringValue("type");
            if (const Tile tile = readTile(templateName, item)) {
                list->items.push_back(IUIComponentData::ofTile(templateName, tile));
            } else {
                // An unknown type costs only that item; the rest of the file is still read.
                engine::logInfo("%s: skipping an item of type \"%s\"", query.uri.c_str(), templateName.c_str());
            }
        }
    }
    auto cluster = std::make_shared<ClusterDataSchema>();
    cluster->title = json.getItemStringValue("title");
    cluster->components.push_back({.templateName = blockNameOf(blockType), .data = list});
    return cluster;
}

SharedObject processPageDataSchema(const CSJsonDictionary& json, const Query&) {
    auto page = std::make_shared<PageDataSchema>();
    Keys{json}("id", page->id)("title", page->title)("bgAudio", page->bgAudio)("panel", page->panel);
    return page;
}

SharedObject processRhymePageDataSchema(const CSJsonDictionary& json, const Query&) {
    auto page = std::make_shared<RhymePageDataSchema>();
    // The audio key is "bgaudio" here but "bgAudio" in a page file, so the two spellings must not
    // be mixed up.
    Keys{json}("title", page->title)("bgaudio", page->bgaudio)("bgimage", page->bgimage);
    return page;
}

}  // namespace

void registerPageParsers(DataController& controller) {
    controller.registerParser(QueryType::PageData, processPageDataSchema);
    controller.registerParser(QueryType::ClusterData, processClusterDataSchema);
    controller.registerParser(QueryType::RhymePageData, processRhymePageDataSchema);
}

}  // namespace QmApp::Services
