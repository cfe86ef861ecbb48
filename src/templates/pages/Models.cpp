/*
 * Passes the models' queries on to the shared DataController; the page and cluster models differ
 * only in the word that the error log uses.
 */
#include "templates/pages/Models.h"

#include "engine/core/Log.h"
#include "foundation/data/DataController.h"

namespace QmApp::Controls {
namespace {

Common::SharedObject request(const Services::Query& query, const char* kind) {
    Common::SharedObject record = Services::DataController::getInstance().Request(query);
    // The null is logged here but still returned, so callers must cope with it.
    if (!record) engine::logError("The %s file %s is missing or malformed", kind, query.uri.c_str());
    return record;
}

}  // namespace

Common::SharedObject PageModelBase::fetchData(const Services::Query& query) { return request(query, "page"); }

Common::SharedObject ClusterModelBase::fetchData(const Services::Query& query) { return request(query, "cluster"); }

}  // namespace QmApp::Controls
