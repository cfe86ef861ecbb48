/*
 * Builds pages by pairing a view with a model. The initialize of a page picks the view and, for
 * pages of clusters, a panel controller; renderPage then fetches the record and renders it into
 * node_, and the panel's node is hung beneath that. The page name becomes part of the file path,
 * so it must be set before initialize.
 */
#include "templates/pages/Controllers.h"

#include "foundation/navigation/PlatformServices.h"
#include "foundation/util/AppProfiler.h"
#include "templates/blocks/ViewBlocks.h"
#include "templates/pages/PageViews.h"

namespace QmApp::Controls {

using Common::SharedObject;
using engine::make;
using engine::Node;
using Services::QueryType;

Node* ControllerBase::render(const SharedObject& data) {
    node_ = view_ ? view_->render(data) : nullptr;
    return node_;
}

bool PanelController::initialize() {
    view_ = make<PanelView>();
    model_ = std::make_unique<PageModelBase>();
    name_ = "PanelController";
    return true;
}

bool ChartPanelController::initialize() {
    view_ = make<VerticalPanelView>();
    model_ = std::make_unique<PageModelBase>();
    name_ = "ChartPanelController";
    return true;
}

bool ClusterControl::initialize() {
    view_ = make<ClusterViewBlock>();
    model_ = std::make_unique<ClusterModelBase>();
    return true;
}

// Unlike the base version, this leaves node_ alone, so the caller has to take the node from the
// return value.
Node* ClusterControl::render(const SharedObject& data) { return view_ ? view_->render(data) : nullptr; }

Node* ClusterControl::fetchAndRender(const Schema::ClusterConfigSchema& component) {
    if (!model_) return nullptr;
    const Common::ProfiledScope whole{"ClusterControl::fetchAndRender"};
    const SharedObject cluster = model_->fetchData({.uri = component.requestUri, .type = QueryType::ClusterData});
    // Both scopes last until the return: the first times the fetch and the render together, this
    // one the render alone.
    const Common::ProfiledScope rendering{"ClusterControl::render"};
    return render(cluster);
}

SharedObject PageControllerBase::renderPage(ViewBlock* view, QueryType type) {
    view_ = view;
    model_ = std::make_unique<PageModelBase>();
    SharedObject record = model_->fetchData({.uri = "json/pages/" + pageName_ + ".json", .type = type});
    // A null record is rendered too, so the view still gets the chance to make a page.
    render(record);
    return record;
}

void PageControllerBase::renderPageWithPanel(ViewBlock* view, std::unique_ptr<ControllerBase> panel) {
    panel->initialize();
    children_.push_back(std::move(panel));
    const auto page = renderPage(view, QueryType::PageData).as<Schema::PageDataSchema>();

    auto& services = Services::PlatformServices::getInstance();
    // These are set before the panel renders, and also when the record turns out to be null. node_
    // is ready because renderPage has just filled it.
    services.pageNode = node_;
    services.pageKey = pageName_;

    if (!page) return;
    for (const auto& child : children_) {
        // The panel is copied into a shared record of its own, which can outlive the page record.
        if (Node* content = child->render(std::make_shared<Schema::PanelDataSchema>(page->panel))) {
            node_->addChild(content);
        }
    }
}

bool PageController::initialize() {
    renderPageWithPanel(make<PageView>(), std::make_unique<PanelController>());
    return true;
}

bool ChartPageController::initialize() {
    renderPageWithPanel(make<ChartPageView>(), std::make_unique<ChartPanelController>());
    return true;
}

bool RhymePageController::initialize() {
    renderPage(make<RhymePageView>(), QueryType::RhymePageData);
    return true;
}

bool ColorPageController::initialize() {
    // The rhyme type selects the parser, so the view receives a RhymePageDataSchema.
    renderPage(make<ColorPageView>(), QueryType::RhymePageData);
    return true;
}

}  // namespace QmApp::Controls
