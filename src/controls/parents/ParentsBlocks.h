#pragma once

#include "controls/parents/ParentsControlSchema.h"
#include "engine/ui/Layout.h"

/// The blocks that the parents' corner is stacked from, each as wide as the panel. Keys are text keys.
namespace QmApp::Controls::ParentsBlocks {

using Block = engine::ui::Layout;
using Section = ParentsControlSectionSchema;

inline constexpr float kWidth = 300;

Block* createTitleLayout(const std::string& key);
Block* createActionLayout(const Section& section);
Block* createConnectLayout();
Block* createMoreAppsLayout(const Section& section);
Block* createSocialLayout(const Section& section);
Block* createLinksLayout(const Section& section);
Block* createOffersLayout();

/// A button above its caption, anchored at its centre.
Block* createButtonWithText(const ParentsControlSubSectionSchema& entry, engine::Size size);
Block* createSectionHeader(const std::string& key, float fontSize, float height);
Block* createLoudText(const std::string& key, float fontSize, float height, engine::Color background);
Block* createGap(float height);
Block* createEndFillerHeader(float height);

/// The blocks from the top down, in a box of their height.
Block* stack(const std::vector<engine::Node*>& blocks);

}  // namespace QmApp::Controls::ParentsBlocks
