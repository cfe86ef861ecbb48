#pragma once

#include <string>

#include "templates/pages/PageSchemas.h"

/// Builds the tiles, chart cells and headers of template pages. Each is placed by its lower-left corner.
namespace QmApp::Controls::TemplateFactory {

using Schema::IUIComponentData;

/// The node of the template that the component names. An unknown name logs an error and gives null.
engine::Node* Load(const IUIComponentData& component);
/// The same, with an empty node in place of null.
engine::Node* LoadOrEmpty(const IUIComponentData& component);
/// Always null: no template does without a record.
engine::Node* Load(const std::string& templateName);

/// A whole cluster, from the file that the component's `ClusterConfigSchema` names.
engine::Node* Load_ClusterWrapperTemplate(const IUIComponentData& component);
/// An empty layer.
engine::Node* Load_AdTile300x250Template(const IUIComponentData& component);

engine::Node* Load_LargeImgTileTemplate(const IUIComponentData& component);
engine::Node* Load_SmallTileTemplateV2(const IUIComponentData& component);
engine::Node* Load_HomePageModuletileV2(const IUIComponentData& component);
engine::Node* Load_MoreButtonTileTemplateV5(const IUIComponentData& component);
engine::Node* Load_AbsolutePositionTemplate(const IUIComponentData& component);

engine::Node* Load_WideHeaderTemplate(const IUIComponentData& component);
engine::Node* Load_GenericChartTemplate(const IUIComponentData& component);
engine::Node* Load_AlphabetChartTemplate(const IUIComponentData& component);
engine::Node* Load_NumberChartTemplate(const IUIComponentData& component);

/// A frame with the first of the record's things, if it has any.
engine::Node* Load_NumbersBigObjectTemplate(const IUIComponentData& component);
/// A frame with a letter, a picture and a word, each of which plays its own sound.
engine::Node* Load_AlphabetBigObjectTemplate(const IUIComponentData& component);

/// The bar along the bottom of a tile of that size.
engine::Node* getTitle(const std::string& text, engine::Size size);
/// Adds a strip with the title's text, reading upwards, to the left edge of the sprite's parent. The scale has no
/// effect.
void Add_Vertical_Title(engine::Node* sprite, const std::string& title, float scale);

}  // namespace QmApp::Controls::TemplateFactory
