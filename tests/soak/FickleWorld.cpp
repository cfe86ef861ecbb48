/*
 * Stands between the app and the outside world, with its answers, delays and failures drawn from
 * the dice. Requests go through the diverted HttpClient to onRequest(), which picks a response and
 * queues it by due frame, and onFrame() hands over those that have come due. changeTheHostsMood()
 * redraws the host's answers at regular intervals. The draws share one Dice, so adding, dropping
 * or reordering one changes what follows for the same seed.
 */
#include "soak/FickleWorld.h"

#include <climits>

#include "foundation/util/Text.h"
#include "jigsaw/progress/ScoreManager.h"

namespace soak {
namespace {

using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;
using QmApp::Common::Utilities::contains;
using support::HostAnswer;

constexpr int kFramesAMood = 240;
constexpr int kLatestFrames = 600;

std::string goodAnswerTo(const HttpRequest& request) {
    const std::string& url = request.url;
    // The first match wins, so the order matters: a friends request to the graph service must be
    // caught before the general "//graph" answer.
    if (contains(url, "picture")) return engine::Image::blank(8, 8).encodePng();
    if (contains(url, "/friends")) return R"({"data": [{"id": "7", "name": "ゆき 🦊", "installed": true}]})";
    if (contains(url, "//graph")) return R"({"id": "42", "name": "Mo Monkey", "first_name": "Mo"})";
    if (contains(url, "//promo")) {
        return R"({"isValid": true, "isActive": true, "promoCodeId": ")" +
               std::string(QmApp::JigsawCommon::ScoreManager::PromocodeDiamondPack1Id) + R"("})";
    }
    if (request.method != HttpMethod::Get) return R"({"objectId": "o1", "createdAt": "2020", "updatedAt": "2021"})";
    if (!contains(url, "order=")) return R"({"results": []})";
    return R"({"results": [{"userId": "7", "userName": "ゆき 🦊", "accountType": "facebook", "totalScore": 900,
        "currMasterLevel": 0, "currSubLevel": 3}, {"userId": "g", "accountType": "guest", "currMasterLevel": 99}]})";
}

}  // namespace

FickleWorld::FickleWorld(support::AppOptions& options, Dice& dice)
    : dice_(dice), host_({.smallScreen = options.frameSize.height <= 540, .language = options.language}) {
    // Nothing connects to these: every request is diverted.
    options.environment = {{"TESSIVO_CLOUD_URL", "http://cloud.invalid"},
                           {"TESSIVO_CLOUD_APP_ID", "app"},
                           {"TESSIVO_CLOUD_REST_KEY", "key"},
                           {"TESSIVO_GRAPH_URL", "http://graph.invalid"},
                           {"TESSIVO_PICTURE_URL", "http://picture.invalid"},
                           {"TESSIVO_PROMO_URL", "http://promo.invalid"},
                           {"TESSIVO_ANALYTICS_HOST", "analytics.invalid"}};
    engine::HttpClient::get().divert(
        [this](const HttpRequest& request, auto completion) { onRequest(request, completion); });
    host_.offer("shareDialog", dice_.oneIn(2));
    changeTheHostsMood();
    frames_ = support::beforeEachFrame([this] { onFrame(); });
}

// The diversion holds a pointer to this object, so it is taken back before the object goes.
FickleWorld::~FickleWorld() { engine::HttpClient::get().divert(nullptr); }

void FickleWorld::onFrame() {
    if (++frame_ % kFramesAMood == 0) changeTheHostsMood();
    while (!answers_.empty() && answers_.front().dueFrame <= frame_) {
        // The answer leaves the list before its completion runs, since a completion may send a new
        // request and so insert into the list. Such a request is due in the next frame at the
        // earliest, which lets this loop end.
        const Answer answer = std::move(answers_.front());
        answers_.pop_front();
        if (answer.completion) answer.completion(answer.response);
    }
}

void FickleWorld::changeTheHostsMood() {
    using enum HostAnswer;
    for (const char* subject : {"purchase", "login", "share", "adLoad", "adShow"}) {
        const HostAnswer answer = dice_.anyOf({Succeed, Succeed, Succeed, Refuse, Cancel, Never});
        host_.answer(subject, answer, framesLate());
        if (dice_.oneIn(4)) host_.answerWaiting(subject, dice_.anyOf({Succeed, Refuse}));
    }
}

void FickleWorld::onRequest(const HttpRequest& request, engine::HttpClient::Completion completion) {
    ++requestCount_;
    const HttpResponse good{.finished = true, .status = 200, .body = goodAnswerTo(request)};
    HttpResponse response = good;
    // One answer in three is drawn from the bad ones: a time-out, a refusal, a server error, a
    // page that is not JSON, wrong types, or the good answer cut to its first 20 bytes.
    if (dice_.oneIn(3)) {
        response =
            dice_.anyOf<HttpResponse>({{.error = "time-out"},
                                       {.finished = true, .status = 403, .body = R"({"error": "no"})"},
                                       {.finished = true, .status = 500},
                                       {.finished = true, .status = 200, .body = "<html>"},
                                       {.finished = true, .status = 200, .body = R"({"results": [7], "id": []})"},
                                       {.finished = true, .status = 200, .body = good.body.substr(0, 20)}});
    }
    response.tag = request.tag;
    // INT_MAX stands for an answer that never comes. Otherwise at least one frame passes, so a
    // request is not answered within the call that sent it.
    const int dueFrame = dice_.oneIn(30) ? INT_MAX : frame_ + 1 + framesLate();
    // Goes in before the first answer that is due later. This keeps the list sorted, as onFrame()
    // looks only at its front, and leaves answers for the same frame in the order they were asked
    // for.
    const auto later = std::ranges::find_if(answers_, [&](const Answer& answer) { return answer.dueFrame > dueFrame; });
    answers_.insert(later, {dueFrame, std::move(response), std::move(completion)});
}

// Two times in three the delay is 0 to 2 frames, otherwise anything from 0 to 599.
int FickleWorld::framesLate() { return dice_.oneIn(3) ? dice_.below(kLatestFrames) : dice_.below(3); }

}  // namespace soak
