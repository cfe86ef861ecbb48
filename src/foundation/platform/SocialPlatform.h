#pragma once

#include <string>
#include <vector>

// What the social layer asks of a platform. The platform interop makes these objects.
namespace QmApp::Social {

class Request;
class WebDialog;

using Permissions = std::vector<std::string>;

/// Who sees what the app posts. The host gives these numbers their meaning.
enum class DefaultAudience { None = 0, OnlyMe = 1, Friends = 2, Everyone = 3 };
/// How the host may ask the user to log in.
enum class LoginBehavior { AppOrWeb = 0, AppOnly = 1, WebOnly = 2, SystemAccount = 3 };

/// Logs in and out. Every change comes back through `Session::updateState`.
class SessionImpl {
public:
    virtual ~SessionImpl() = default;
    virtual void open(bool allowLoginUi, const Permissions& permissions, DefaultAudience audience,
                      LoginBehavior behavior) = 0;
    virtual void close() = 0;
    virtual void requestReadPermissions(const Permissions& permissions) = 0;
    virtual void requestPublishPermissions(const Permissions& permissions) = 0;
    virtual void start() = 0;
};

/// Runs a graph request and completes it later.
class RequestImpl {
public:
    virtual ~RequestImpl() = default;
    virtual void execute(Request& request) = 0;
};

/// The share dialog has no state: it is reached through static operations.
class DialogImpl {
public:
    virtual ~DialogImpl() = default;
};

/// Shows a web dialog and completes it later.
class WebDialogImpl {
public:
    virtual ~WebDialogImpl() = default;
    virtual void show(WebDialog& dialog) = 0;
};

}  // namespace QmApp::Social
