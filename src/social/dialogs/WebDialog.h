#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/storage/Value.h"
#include "foundation/platform/SocialPlatform.h"

namespace QmApp::Social {

/// One of the social network's web dialogs. Once shown, it keeps itself alive and completes exactly once, later.
class WebDialog : public engine::Object {
public:
    using Callback = std::function<void(int error, const engine::ValueMap& result)>;

    static WebDialog* create(std::string name, engine::ValueMap params, Callback callback);
    WebDialog();

    const std::string& getDialog() const { return name_; }
    void setDialog(std::string name) { name_ = std::move(name); }
    const engine::ValueMap& getParams() const { return params_; }
    void setParams(engine::ValueMap params) { params_ = std::move(params); }
    const Callback& getCallback() const { return callback_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    void show();
    /// The platform's way back.
    void complete(int error, const engine::ValueMap& result);

private:
    std::string name_;
    engine::ValueMap params_;
    Callback callback_;
    std::unique_ptr<WebDialogImpl> platform_;
};

}  // namespace QmApp::Social
