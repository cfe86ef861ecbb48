#pragma once

#include "foundation/data/Query.h"
#include "templates/blocks/ViewBlock.h"

namespace QmApp::Controls {

/// Where a controller gets its record from.
class ModelBase : public ControlBase {
public:
    virtual ~ModelBase() = default;
    virtual Common::SharedObject fetchData(const Services::Query& /*query*/) { return nullptr; }
};

/// Reads a page file with the parser of the query's type. A missing or malformed file logs an error and gives null.
class PageModelBase : public ModelBase {
public:
    Common::SharedObject fetchData(const Services::Query& query) override;
};

/// The same for a cluster file.
class ClusterModelBase : public ModelBase {
public:
    Common::SharedObject fetchData(const Services::Query& query) override;
};

}  // namespace QmApp::Controls
