#pragma once

#include <string>

#include "social/data/Data.h"
#include "social/graph/Request.h"

namespace QmApp::Social {

/// The inbox of app requests. Fetching moves them from the social network into a file.
class AppRequests : public engine::Object {
public:
    static AppRequests& getInstance();
    AppRequests();

    void fetchAppRequests(Request::AppRequestsCallback callback);

    GraphRequests getRequests() const;
    /// Those that were sent with `RequestDialogBuilder::setType(type)`.
    GraphRequests getRequests(int type) const;
    /// Null when there is none.
    GraphRequest* getRequest(const std::string& id) const;
    void clearRequest(const std::string& id);
    void clearRequest(const GraphRequest& request) { clearRequest(request.getId()); }
    void purgeData();

private:
    void didFetchAppRequests(const GraphRequests& requests);

    Data document_;
};

}  // namespace QmApp::Social
