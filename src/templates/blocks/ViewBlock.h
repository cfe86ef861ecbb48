#pragma once

#include "engine/scene/Layer.h"
#include "foundation/util/SharedObject.h"

namespace QmApp::Controls {

/// The root of the views and models of template pages.
class ControlBase {};

/// Something that turns a record into a node.
class IViewBlock {
public:
    virtual ~IViewBlock() = default;
    virtual engine::Node* render(const Common::SharedObject& /*data*/) { return nullptr; }
};

/// A layer that fills itself from a record, once: `engine::make<GridViewBlock>()->render(list)`.
/// A missing record, or one of another kind, renders as a blank one would.
class ViewBlock : public ControlBase, public IViewBlock, public engine::ColorLayer {
public:
    ViewBlock() : ColorLayer(engine::kWhite.withAlpha(0)) {}

    engine::Node* render(const Common::SharedObject& /*data*/) override { return this; }

protected:
    template <class Record>
    static std::shared_ptr<const Record> recordOf(const Common::SharedObject& data) {
        const auto record = data.as<const Record>();
        return record ? record : std::make_shared<const Record>();
    }
};

}  // namespace QmApp::Controls
