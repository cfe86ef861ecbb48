/*
 * Shows the parents' panel as a dark veil over the running scene, with a framed, scrolling list in
 * the middle. Creating it loads and parses a JSON file for the device's system, builds the blocks
 * from the parsed sections and then puts the panel on the scene. The parsed data is shared and
 * read-only, and the block builders get references to its sections. Showing and hiding each check
 * the panel's state first, so repeated calls neither add it twice nor log twice.
 */
#include "controls/parents/ParentsControl.h"

#include <algorithm>

#include "controls/buttons/QmButton.h"
#include "controls/dialogs/Flyout.h"
#include "controls/parents/ParentsBlocks.h"
#include "engine/app/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "foundation/analytics/Instrumentation.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/data/DataController.h"
#include "foundation/platform/DeviceInfoBase.h"
#include "foundation/resources/AssetStore.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Geometry.h"
#include "foundation/util/Input.h"
#include "foundation/util/Text.h"

namespace QmApp::Controls {

using engine::Node;
using engine::ui::ScrollView;
using Services::AppManager;
namespace Utilities = Common::Utilities;

namespace {

constexpr char kFrameImage[] = "common/chrome/parents_frame.png";
constexpr engine::Color kVeil = engine::kBlack.withAlpha(214);
// The list of 272 and the title bar of 22 on top of it fit inside this height of 296.
constexpr engine::Size kPanelSize{ParentsBlocks::kWidth, 296};
constexpr engine::Size kListSize{ParentsBlocks::kWidth, 272};
// In the panel's coordinates, 12 in from both the right and the top edge: 300 - 288 and 296 - 284.
constexpr engine::Vec2 kCloseButtonPosition{288, 284};
constexpr float kGap = 10;
// Ahead of the page beneath the panel, and behind the dialogs that it opens.
constexpr int kBackKeyPriority = 0;

}  // namespace

ParentsControl* ParentsControl::create() {
    auto* panel = engine::make<ParentsControl>(getData());
    // Without a running scene this adds nothing, and the caller gets a panel that has no parent.
    panel->show();
    return panel;
}

ParentsControl::ParentsControl(std::shared_ptr<const ParentsControlSchema> data)
    : ColorLayer(kVeil), data_(data ? std::move(data) : std::make_shared<ParentsControlSchema>()) {
    // A flyout leaves the back key alone only while something with this tag covers it.
    setTag(Flyout::kTag);
    // Must come before createPanel, which centres the panel by this size.
    setContentSize(Utilities::getVisibleSize());
    setPosition(Utilities::getVisibleOrigin());
    addChild(createPanel());
    // Catches the touches that miss the panel.
    addChild(ScrollView::create(contentSize()), -1);
}

std::shared_ptr<const ParentsControlSchema> ParentsControl::getData() {
    // The system's name becomes part of the file name, so each name that getOsName can return
    // needs its own file.
    const std::string path = Utilities::format("json/parents/parentscorner_{0}.json", AppManager::device().getOsName());
    return Services::DataController::getInstance().Request({.uri = path, .type = Services::QueryType::Custom},
                                                           parseJson);
}

// Flattens nothing: sections and their entries keep the order of the file, which
// createMoreAppsLayout relies on to show the last entry first.
std::shared_ptr<ParentsControlSchema> ParentsControl::parseJson(const Services::CSJsonDictionary& json) {
    auto data = std::make_shared<ParentsControlSchema>(ParentsControlSchema{
        .title = json.getItemStringValue("title"),
        .companyName = json.getItemStringValue("companyName"),
        .website = json.getItemStringValue("website"),
        .privacyUrl = json.getItemStringValue("privacyUrl"),
        .designers = json.getItemStringValue("designers"),
        .contact = json.getItemStringValue("contact"),
    });
    for (const auto& section : json.getSubItems("sections")) {
        // The new section is filled through back() in the loop below, so it has to be in the list
        // before its entries are read.
        data->sections.push_back({section.getItemStringValue("id"), section.getItemStringValue("title")});
        for (const auto& entry : section.getSubItems("list")) {
            data->sections.back().list.push_back({.id = entry.getItemStringValue("id"),
                                                  .title = entry.getItemStringValue("title"),
                                                  .imgSrc = entry.getItemStringValue("imgSrc"),
                                                  .target = entry.getItemStringValue("target"),
                                                  .desc = entry.getItemStringValue("desc")});
        }
    }
    return data;
}

// Returns the first section with this id, or null. The pointer leads into data_, so it must not be
// kept beyond the panel's data. data_ itself is never null, as the constructor puts an empty
// schema in place of missing data.
const ParentsControlSectionSchema* ParentsControl::getSection(const std::string& id) const {
    const auto found = std::ranges::find(data_->sections, id, &ParentsControlSectionSchema::id);
    return found == data_->sections.end() ? nullptr : &*found;
}

int ParentsControl::getVectorIndexOfSubsectionBasedOnId(const ParentsControlSectionSchema& section,
                                                        const std::string& id) {
    const auto found = std::ranges::find(section.list, id, &ParentsControlSubSectionSchema::id);
    // Gives the first match when ids repeat, and -1 when there is none, so check the result before
    // using it as an index.
    return found == section.list.end() ? -1 : static_cast<int>(found - section.list.begin());
}

// The order on screen is set here, not by the order of sections in the file. A section that the
// file lacks is left out along with its gap.
std::vector<Node*> ParentsControl::createBlocks() const {
    using namespace ParentsBlocks;
    std::vector<Node*> blocks;
    if (const auto* actions = getSection("actions")) blocks.push_back(createActionLayout(*actions));
    // Depends on the configuration alone, so this block can appear even when no data was loaded.
    // Its gap adds to the one before the social section: with no apps between them, the two are 20
    // apart.
    if (AppManager::config().hasFacebookShare()) blocks.insert(blocks.end(), {createConnectLayout(), createGap(kGap)});
    // Needs both the section in the file and the configuration's consent.
    if (const auto* apps = getSection("moreapps"); apps && AppManager::config().hasMoreApps()) {
        blocks.push_back(createMoreAppsLayout(*apps));
    }
    if (const auto* social = getSection("social")) {
        blocks.insert(blocks.end(), {createGap(kGap), createSocialLayout(*social)});
    }
    if (const auto* links = getSection("links")) {
        blocks.insert(blocks.end(), {createGap(kGap), createLinksLayout(*links)});
    }
    return blocks;
}

Node* ParentsControl::createPanel() {
    ScrollView* list = ScrollView::create(kListSize);
    list->setBackgroundColor(engine::kWhite);
    Node* blocks = ParentsBlocks::stack(createBlocks());
    list->setInnerSize(blocks->contentSize());
    // Keeps the blocks at the top when the inner area is taller than they are: with 272 against
    // 200 they start at y 72. At equal heights this is 0.
    blocks->setY(list->innerSize().height - blocks->height());
    list->addChild(blocks);

    Node* title = ParentsBlocks::createTitleLayout(data_->title);
    // Sits directly on the upper edge of the list, and so stays in place while the list scrolls.
    title->setY(kListSize.height);

    QmButton* closeButton =
        QmButton::createButton("parentsControlClose", Common::AssetStore::Image_Common_Quit_Button, {});
    closeButton->onClick([this](Node* sender) { close(sender); });
    closeButton->setPosition(kCloseButtonPosition);

    Node* frame = engine::Sprite::create(kFrameImage);
    frame->setPosition(kPanelSize.centre());

    Node* panel = Node::create();
    for (Node* part : std::initializer_list<Node*>{frame, title, list, closeButton}) panel->addChild(part);
    // The panel node is given no size, so its position is that of its lower left corner. On a
    // visible area of 480 by 320 that is (90, 12), which is (240, 160) less (150, 148).
    panel->setPosition(contentSize().centre() - kPanelSize.centre());
    return panel;
}

void ParentsControl::show() {
    engine::Scene* scene = engine::Director::get().runningScene();
    // A panel that already has a parent is left alone, so it isn't added or logged a second time.
    if (!scene || parent()) return;
    Common::Instrumentation::getInstance().logEvent(Common::EventType::ShowParentsControl);
    scene->addChild(this, engine::kTopZ);
    // Registered only once the panel is on the scene; hide undoes this.
    backKey_ = Utilities::addBackKeyListeners(
        this, [this] { hide(); }, kBackKeyPriority);
}

void ParentsControl::hide() {
    // A second call, such as the back key after the close button, ends here without logging again.
    if (!isRunning()) return;
    Common::Instrumentation::getInstance().logEvent(Common::EventType::HideParentsControl);
    removeBackKeyListeners();
    // Comes last: nothing may use the panel's members after this, as leaving the parent can end
    // its life.
    removeFromParent();
}

}  // namespace QmApp::Controls
