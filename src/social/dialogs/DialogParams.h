#pragma once

#include "social/data/GraphObject.h"

namespace QmApp::Social {

/// What the share dialog offers to post: a link.
class ShareDialogParams : public GraphObject {
public:
    static ShareDialogParams* create() { return engine::make<ShareDialogParams>(); }

    std::string getLink() const { return getString("link"); }
    void setLink(const std::string& link) { set("link", link); }
    std::string getDescription() const { return getString("description"); }
    std::vector<std::string> getFriends() const { return getTexts("friends"); }
    void setFriends(const std::vector<std::string>& ids) { setTexts("friends", ids); }
};

/// Something that the player did, for the social network to tell.
class OpenGraphAction : public GraphObject {
public:
    static OpenGraphAction* create() { return engine::make<OpenGraphAction>(); }

    std::vector<std::string> getTags() const { return getTexts("tags"); }
    void setTags(const std::vector<std::string>& ids) { setTexts("tags", ids); }
};

/// What the share dialog offers to post: an action.
class OpenGraphActionShareDialogParams : public GraphObject {
public:
    static constexpr char kActionType[] = "actionType";
    static constexpr char kPreviewPropertyName[] = "previewPropertyName";
    /// The value of an `OpenGraphAction`.
    static constexpr char kAction[] = "action";

    static OpenGraphActionShareDialogParams* create() { return engine::make<OpenGraphActionShareDialogParams>(); }
};

}  // namespace QmApp::Social
