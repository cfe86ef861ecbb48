#pragma once

#include <memory>
#include <string>
#include <vector>

#include "templates/pages/Models.h"
#include "templates/pages/PageSchemas.h"

namespace QmApp::Controls {

/// Fetches a record through its model and has its view make a node of it. The node does not need the controller.
class ControllerBase {
public:
    virtual ~ControllerBase() = default;

    /// Makes the view and the model. Call it once, before anything else.
    virtual bool initialize() { return true; }
    /// Nothing is left for these to do: `initialize` works at once.
    virtual bool fetchAndRenderAsync() { return true; }
    virtual bool fetchAsync() { return true; }
    virtual bool renderAsync() { return true; }
    virtual engine::Node* render(const Common::SharedObject& data);

    engine::Node* node() const { return node_; }
    const std::string& name() const { return name_; }

protected:
    engine::Ref<engine::Node> node_;
    engine::Ref<ViewBlock> view_;
    std::unique_ptr<ModelBase> model_;
    std::string name_;
};

/// Renders a `PanelDataSchema` as a row of clusters.
class PanelController : public ControllerBase {
public:
    bool initialize() override;
};

/// Renders a `PanelDataSchema` as a column of clusters.
class ChartPanelController : public ControllerBase {
public:
    bool initialize() override;
};

/// Renders one cluster from its file.
class ClusterControl : public ControllerBase {
public:
    bool initialize() override;
    engine::Node* render(const Common::SharedObject& data) override;
    virtual engine::Node* fetchAndRender(const Schema::ClusterConfigSchema& component);
};

/// Builds a page from the file "json/pages/NAME.json", or an empty one when that cannot be read:
///
///     PageController controller;
///     controller.setPageName("home");
///     controller.initialize();
///     scene->addChild(controller.node());
class PageControllerBase : public ControllerBase {
public:
    void setPageName(std::string name) { pageName_ = std::move(name); }

protected:
    Common::SharedObject renderPage(ViewBlock* view, Services::QueryType type);
    void renderPageWithPanel(ViewBlock* view, std::unique_ptr<ControllerBase> panel);

private:
    std::vector<std::unique_ptr<ControllerBase>> children_;
    std::string pageName_;
};

/// A title over clusters that scroll sideways.
class PageController : public PageControllerBase {
public:
    bool initialize() override;
};

/// Clusters that scroll up and down.
class ChartPageController : public PageControllerBase {
public:
    bool initialize() override;
};

/// A picture and its song.
class RhymePageController : public PageControllerBase {
public:
    bool initialize() override;
};

/// A clear page, from a file like that of a rhyme.
class ColorPageController : public PageControllerBase {
public:
    bool initialize() override;
};

}  // namespace QmApp::Controls
