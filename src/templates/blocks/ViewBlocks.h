#pragma once

#include "templates/blocks/ViewBlock.h"

namespace QmApp::Controls {

/// Renders a `ListViewData` as a new horizontal `TableViewLayer`; the block itself is no part of that.
class ListViewBlock : public ViewBlock {
public:
    engine::Node* render(const Common::SharedObject& data) override;
};

/// The same with a vertical table.
class VerticalListViewBlock : public ViewBlock {
public:
    engine::Node* render(const Common::SharedObject& data) override;
};

/// Fills columns with the tiles of a `ListViewData`, from the top left.
class GridViewBlock : public ViewBlock {
public:
    engine::Node* render(const Common::SharedObject& data) override;
};

/// Shows the first component of a `ListViewData` as a header over rows of the others, which are all of one size.
/// Without a cell, or without room for one, the block is empty.
class ChartViewBlock : public ViewBlock {
public:
    engine::Node* render(const Common::SharedObject& data) override;
};

/// Holds the nodes of a `ListViewData` wherever they are.
class FluidListViewBlock : public ViewBlock {
public:
    engine::Node* render(const Common::SharedObject& data) override;
};

/// Holds the nodes of an `AbsolutePositionViewBlockSchema` on an area of the visible size.
class AbsolutePositionViewBlock : public ViewBlock {
public:
    engine::Node* render(const Common::SharedObject& data) override;
};

/// Holds the block that each component of a `ClusterDataSchema` names.
class ClusterViewBlock : public ViewBlock {
public:
    engine::Node* render(const Common::SharedObject& data) override;
};

}  // namespace QmApp::Controls
