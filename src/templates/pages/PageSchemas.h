#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/data/IUITemplateData.h"
#include "foundation/util/SharedObject.h"

namespace QmApp::Schema {

/// A page's entry for one of its clusters.
struct ClusterConfigSchema {
    std::string title;
    std::string type;
    std::string name;
    std::string color;
    /// The path of the cluster file.
    std::string requestUri;
};

/// The clusters of a page, in order.
struct PanelDataSchema {
    std::string name;
    std::vector<ClusterConfigSchema> clusters;
};

/// A page file.
struct PageDataSchema {
    std::string id;
    /// A localisation key.
    std::string title;
    std::string bgAudio;
    PanelDataSchema panel;
};

/// The file of a rhyme or colour page.
struct RhymePageDataSchema {
    std::string id;
    std::string title;
    std::string bgaudio;
    std::string bgimage;
};

/// Something to show: the name of a template or block, and the record that it reads.
struct IUIComponentData {
    /// Every kind of tile record is kept as its base, so that any tile can be asked for its click target.
    static IUIComponentData ofTile(std::string templateName, std::shared_ptr<IUITemplateData> tile) {
        return {.templateName = std::move(templateName), .data = std::move(tile)};
    }

    /// The tile record, or a blank one when the component holds none of that kind.
    template <class Tile = IUITemplateData>
    Tile tile() const {
        const auto record = std::dynamic_pointer_cast<Tile>(data.as<IUITemplateData>());
        return record ? *record : Tile{};
    }

    std::string templateName;
    Common::SharedObject data;
    std::map<std::string, std::string> styleAttributes;
    /// What a table keeps from measuring the component; 0 means not measured.
    engine::Ref<engine::Node> cachedNode;
    int cellHeight = 0;
    int cellWidth = 0;
};

/// The components of a block.
struct ListViewData {
    /// The attribute that names the CSS class of the block's frame.
    static constexpr char kLayout[] = "layout";

    std::vector<IUIComponentData> items;
    std::map<std::string, std::string> attributes;
};

/// Components that place themselves.
struct AbsolutePositionViewBlockSchema {
    std::vector<IUIComponentData> components;
};

/// A cluster file. Each component names a block and holds its `ListViewData`.
struct ClusterDataSchema {
    static constexpr char kChartBlock[] = "ChartViewBlock";
    static constexpr char kHomeTilesBlock[] = "HomeTilesListViewBlock";
    static constexpr char kGridBlock[] = "GridViewBlock";

    std::string title;
    std::vector<IUIComponentData> components;
};

}  // namespace QmApp::Schema
