#pragma once

#include "templates/blocks/ViewBlock.h"

namespace QmApp::Controls {

/// The title of a `PageDataSchema`, on a clear layer.
class PageView : public ViewBlock {
public:
    engine::Node* render(const Common::SharedObject& data) override;
};

/// The white sheet under a chart.
class ChartPageView : public ViewBlock {
public:
    engine::Node* render(const Common::SharedObject& data) override;
};

/// Shows the picture of a `RhymePageDataSchema` and plays its music in place of every other sound.
class RhymePageView : public ViewBlock {
public:
    engine::Node* render(const Common::SharedObject& data) override;
};

/// A clear layer.
class ColorPageView : public ViewBlock {};

/// The clusters of a `PanelDataSchema` in a horizontal table.
class PanelView : public ViewBlock {
public:
    engine::Node* render(const Common::SharedObject& data) override;
};

/// The same in a vertical table, on white.
class VerticalPanelView : public ViewBlock {
public:
    engine::Node* render(const Common::SharedObject& data) override;
};

}  // namespace QmApp::Controls
