/*
 * Collects parameters by name and turns them into web dialogs. Each built dialog gets its own copy
 * of the callback, wrapped so that the raw result map arrives as the ids the caller wants.
 * Building shows nothing; that takes a call to show on the dialog.
 */
#include "social/dialogs/DialogBuilders.h"

#include "social/data/GraphObject.h"
#include "social/data/JsonUtils.h"
#include "social/data/StringUtils.h"

using engine::ValueMap;

namespace QmApp::Social {
namespace {

/// They come as members named "to[0]", "to[1]" and so on.
std::vector<std::string> recipientsIn(const ValueMap& result) {
    // The count so far is also the next index, so the list ends at the first gap: with "to[0]" and
    // "to[2]" only the first is returned.
    std::vector<std::string> recipients;
    while (true) {
        const auto next = result.find("to[" + std::to_string(recipients.size()) + "]");
        if (next == result.end()) return recipients;
        recipients.push_back(next->second.asString());
    }
}

}  // namespace

// Setting the same name again replaces the earlier value.
FeedDialogBuilder& FeedDialogBuilder::with(const char* name, const std::string& value) {
    params_[name] = value;
    return *this;
}

FeedDialogBuilder& FeedDialogBuilder::setCallback(Callback callback) {
    callback_ = std::move(callback);
    return *this;
}

WebDialog* FeedDialogBuilder::build() const {
    return WebDialog::create("feed", params_, [callback = callback_](int error, const ValueMap& result) {
        // A result without "post_id", as after a failure, gives an empty id.
        if (callback) callback(error, ValueGetter::getString(result, "post_id"));
    });
}

RequestDialogBuilder& RequestDialogBuilder::with(const char* name, const std::string& value) {
    params_[name] = value;
    return *this;
}

// Several ids become one text, "1,2", under the same "to" as a single id, so the later call of
// either form wins.
RequestDialogBuilder& RequestDialogBuilder::setTo(const std::vector<std::string>& ids) {
    return setTo(StringUtils::join(ids, ","));
}

RequestDialogBuilder& RequestDialogBuilder::setType(int type) { return setData(AppRequestsDataTypeKey, type); }

RequestDialogBuilder& RequestDialogBuilder::setData(const std::string& key, engine::Value value) {
    data_[key] = std::move(value);
    return *this;
}

RequestDialogBuilder& RequestDialogBuilder::setCallback(Callback callback) {
    callback_ = std::move(callback);
    return *this;
}

WebDialog* RequestDialogBuilder::build() {
    // The data becomes text only here, so what setData adds afterwards reaches only dialogs built
    // later.
    params_["data"] = JsonUtils::toJsonString(data_);
    return WebDialog::create("apprequests", params_, [callback = callback_](int error, const ValueMap& result) {
        if (callback) callback(error, ValueGetter::getString(result, "request"), recipientsIn(result));
    });
}

}  // namespace QmApp::Social
