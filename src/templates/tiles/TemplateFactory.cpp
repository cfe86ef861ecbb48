/*
 * Turns a component into a node by looking its template name up in a table of loader functions.
 * `Load` reports an unknown name and returns null, and `LoadOrEmpty` wraps it for callers that
 * need a node in any case. The cluster and advertisement loaders are defined here too, while the
 * table also refers to loaders that are only declared in the header.
 */
#include "templates/tiles/TemplateFactory.h"

#include "controls/layout/div.h"
#include "engine/core/Log.h"
#include "templates/pages/Controllers.h"
#include "templates/tiles/TileParts.h"

namespace QmApp::Controls::TemplateFactory {
namespace {

using engine::Node;

// A template can be reached by name only through a row here. Names are compared exactly, case
// included, and the first match wins; the spelling need not follow that of the function, as
// `homePageModuletilev2` shows.
constexpr std::pair<const char*, Node* (*)(const IUIComponentData&)> kLoaders[] = {
    {"largeImgTileTemplate", Load_LargeImgTileTemplate},
    {"ClusterWrapperTemplate", Load_ClusterWrapperTemplate},
    {"AbsolutePositionTemplateSchema", Load_AbsolutePositionTemplate},
    {"homePageModuletilev2", Load_HomePageModuletileV2},
    {"smallTileTemplateV2", Load_SmallTileTemplateV2},
    {"moreButtonTileTemplateV5", Load_MoreButtonTileTemplateV5},
    {"alphabetBigObjectTemplate", Load_AlphabetBigObjectTemplate},
    {"wideHeaderTemplate", Load_WideHeaderTemplate},
    {"genericChartTemplate", Load_GenericChartTemplate},
    {"alphabetsChartTemplate", Load_AlphabetChartTemplate},
    {"numbersBigObjectTemplate", Load_NumbersBigObjectTemplate},
    {"numberChartTemplate", Load_NumberChartTemplate},
    {"adTile300x250", Load_AdTile300x250Template},
};

}  // namespace

Node* Load(const IUIComponentData& component) {
    for (const auto& [name, load] : kLoaders) {
        if (component.templateName == name) return load(component);
    }
    engine::logError("There is no template named \"%s\"", component.templateName.c_str());
    return nullptr;
}

// An unknown name is still logged, since the lookup goes through `Load`.
Node* LoadOrEmpty(const IUIComponentData& component) {
    Node* node = Load(component);
    return node ? node : Node::create();
}

Node* Load(const std::string&) { return nullptr; }

Node* Load_ClusterWrapperTemplate(const IUIComponentData& component) {
    auto* wrapper = Controls::div::create();
    wrapper->setAnchor({});
    TileParts::style(wrapper, component, "BRQ.HomeTile");

    const auto config = component.data.as<const Schema::ClusterConfigSchema>();
    ClusterControl control;
    control.initialize();
    // Without a `ClusterConfigSchema` in the component the cluster is built from a default one, so
    // the null pointer is never followed.
    Node* cluster = control.fetchAndRender(config ? *config : Schema::ClusterConfigSchema{});
    wrapper->addChild(cluster);
    // Replaces the size that `style` took from the class, so it has to come after that call. The
    // wrapper then takes up exactly the room of its cluster.
    wrapper->setContentSize(cluster->contentSize());
    return wrapper;
}

// Having a loader keeps the name from being logged as unknown, while a layer of no size takes up
// no room.
Node* Load_AdTile300x250Template(const IUIComponentData&) {
    return engine::ColorLayer::create(engine::kTransparent, {});
}

}  // namespace QmApp::Controls::TemplateFactory
