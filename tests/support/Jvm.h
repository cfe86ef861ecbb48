#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"

namespace support {

struct HostOptions {
    /// Purchases, logins, shares and ads succeed instead of failing.
    bool sandbox = false;
    /// The size bucket is "small" instead of "large".
    bool smallScreen = false;
    std::string language = "en";
};

enum class HostAnswer { Succeed, Refuse, Cancel, Never };

/// The real Java host in a real VM with -Xcheck:jni, whose complaints fail the test. Make one before the library
/// first calls the host. Its answers are delivered ahead of each stepped frame, and no link is really opened.
///
/// Requests go by subject: "purchase", "login", "share", "adLoad", "adShow" and whatever else the host's classes pass
/// to `Host.ask` have an outcome; "link", "rate", "screen", "logout" and the others of `Host.tell` are only recorded.
/// A login also needs its profile, from the sandbox or from the server that TESSIVO_GRAPH_URL names.
class Jvm {
public:
    explicit Jvm(const HostOptions& options = {});

    /// Answers every later request about `subject` so: on the next frame, or `framesLate` frames after that.
    void answer(const std::string& subject, HostAnswer answer, int framesLate = 0);
    /// The same for one request. Several calls line up, and go before `answer`.
    void answerNext(const std::string& subject, HostAnswer answer, int framesLate = 0);
    /// Gives the oldest request left at `Never` its answer after all. False when there is none.
    bool answerWaiting(const std::string& subject, HostAnswer answer);
    /// Gives or takes a feature, such as "shareDialog", which otherwise only the sandbox has.
    void offer(const std::string& feature, bool offered);

    /// The requests so far, each as its details joined with spaces.
    std::vector<std::string> asked(const std::string& subject) const;

private:
    engine::Subscription deliveries_;
};

}  // namespace support
