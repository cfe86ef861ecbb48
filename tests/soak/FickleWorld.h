#pragma once

#include <list>

#include "engine/net/HttpClient.h"
#include "soak/Dice.h"
#include "support/AppTest.h"
#include "support/Jvm.h"

namespace soak {

/// The host and every web service, each answering well, late, badly or never as the dice fall.
class FickleWorld {
public:
    /// Make it before the app starts: it gives the services their addresses.
    FickleWorld(support::AppOptions& options, Dice& dice);
    ~FickleWorld();

    const support::Jvm& host() const { return host_; }
    int requestCount() const { return requestCount_; }

private:
    struct Answer {
        int dueFrame;
        engine::HttpResponse response;
        engine::HttpClient::Completion completion;
    };

    void onFrame();
    void changeTheHostsMood();
    void onRequest(const engine::HttpRequest& request, engine::HttpClient::Completion completion);
    int framesLate();

    Dice& dice_;
    support::Jvm host_;
    std::list<Answer> answers_;
    engine::Subscription frames_;
    int frame_ = 0;
    int requestCount_ = 0;
};

}  // namespace soak
