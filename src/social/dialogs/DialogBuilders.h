#pragma once

#include <string>
#include <vector>

#include "social/dialogs/WebDialog.h"

namespace QmApp::Social {

/// Builds the web dialog that posts a link. The dialog does not need its builder to live on.
class FeedDialogBuilder {
public:
    using Callback = std::function<void(int error, const std::string& postId)>;

    FeedDialogBuilder& setName(const std::string& name) { return with("name", name); }
    FeedDialogBuilder& setLink(const std::string& link) { return with("link", link); }
    FeedDialogBuilder& setCaption(const std::string& caption) { return with("caption", caption); }
    FeedDialogBuilder& setDescription(const std::string& description) { return with("description", description); }
    FeedDialogBuilder& setTo(const std::string& id) { return with("to", id); }
    FeedDialogBuilder& setCallback(Callback callback);
    WebDialog* build() const;

private:
    FeedDialogBuilder& with(const char* name, const std::string& value);

    engine::ValueMap params_;
    Callback callback_;
};

/// Builds the web dialog that sends app requests to friends.
class RequestDialogBuilder {
public:
    using Callback =
        std::function<void(int error, const std::string& requestId, const std::vector<std::string>& recipients)>;

    RequestDialogBuilder& setMessage(const std::string& message) { return with("message", message); }
    RequestDialogBuilder& setTitle(const std::string& title) { return with("title", title); }
    RequestDialogBuilder& setTo(const std::string& id) { return with("to", id); }
    RequestDialogBuilder& setTo(const std::vector<std::string>& ids);
    RequestDialogBuilder& setActionType(const std::string& type) { return with("action_type", type); }
    RequestDialogBuilder& setObjectId(const std::string& id) { return with("object_id", id); }
    /// These two go into the data that the recipients' games read.
    RequestDialogBuilder& setType(int type);
    RequestDialogBuilder& setData(const std::string& key, engine::Value value);
    RequestDialogBuilder& setCallback(Callback callback);
    WebDialog* build();

private:
    RequestDialogBuilder& with(const char* name, const std::string& value);

    engine::ValueMap params_;
    engine::ValueMap data_;
    Callback callback_;
};

}  // namespace QmApp::Social
