/*
 * Checks the order and lifetime of listeners in the shared GlobalEventHub, and when a
 * PendingRequest cancels its Promise. The listeners append to the string heard, which thereby
 * records who ran and in what order.
 */
#include <gmock/gmock.h>

#include "foundation/services/GlobalEventHub.h"
#include "foundation/services/Promise.h"

namespace {

using namespace QmApp::Common;

class GlobalEvents : public testing::Test {
protected:
    GlobalEventHub::CodeListener noting(const char* name) {
        return [this, name](int) { heard += name; };
    }
    void raise() { hub.executeEvent(LifeCountChanged, 0); }

    GlobalEventHub& hub = GlobalEventHub::getInstance();
    std::string heard;
};

TEST_F(GlobalEvents, ReachTheirOwnListenersInOrderForAsLongAsTheyAreSubscribed) {
    hub.registerEventType2(AdStatusChanged,
                           [&](int code, const std::string& text) { heard += text + char('0' + code); });
    hub.registerEventType1(HintCountChanged, noting("x"));
    {
        // The subscription ends with this block and takes its listener along. The first event adds
        // "ad1" and then "b"; the second, raised without a text, adds only "2".
        const auto subscription = Subscription{hub.registerEventType1(AdStatusChanged, noting("b"))};
        hub.executeEvent(AdStatusChanged, 1, "ad");
    }
    hub.executeEvent(AdStatusChanged, 2);
    EXPECT_EQ(heard, "ad1b2");
}

TEST_F(GlobalEvents, ADispatchSkipsListenersAddedOrRemovedDuringIt) {
    GlobalEventListener first;
    GlobalEventListener second;
    // The listener removes itself while it runs and uses name afterwards, so the hub must keep the
    // closure alive until the call returns. first is captured by reference because it is assigned
    // only after the registration.
    first = hub.registerEventType1(LifeCountChanged, [&, name = std::string(40, 'a')](int) {
        hub.deregisterEvent(first);
        hub.deregisterEvent(second);
        hub.registerEventType1(LifeCountChanged, noting("c"));
        heard += name.back();
    });
    second = hub.registerEventType1(LifeCountChanged, noting("b"));
    raise();
    EXPECT_EQ(heard, "a");

    // Removing a listener twice, or an empty one, must not disturb "c".
    hub.deregisterEvent(second);
    hub.deregisterEvent({});
    raise();
    EXPECT_EQ(heard, "ac");
}

TEST_F(GlobalEvents, AOneTimeListenerRunsOnceThoughTheEventIsRaisedFromInside) {
    hub.registerOneTimeEventType1(LifeCountChanged, [&](int) {
        heard += "a";
        raise();
    });
    hub.registerOneTimeEventType2(LifeCountChanged, [&](int, const std::string&) { heard += "b"; });
    hub.registerEventType1(LifeCountChanged, noting("c"));
    // "a" raises the event again before "b" has run. The inner dispatch adds "b" and "c", then the
    // outer one skips the spent "b" and adds the second "c".
    raise();
    EXPECT_EQ(heard, "abcc");
}

TEST(Promises, ARequestCancelsOnlyWhatIsStillPending) {
    const engine::Ref<Promise> replaced = Promise::create();
    const engine::Ref<Promise> dropped = Promise::create();
    const engine::Ref<Promise> answered = Promise::create();
    EXPECT_EQ(answered->getId(), replaced->getId() + 2);
    {
        PendingRequest request{replaced};
        // The assignment cancels the promise held so far and takes over the new one.
        request = PendingRequest{dropped};
        EXPECT_TRUE(replaced->isCancelled());
        EXPECT_TRUE(request.isPending());

        const PendingRequest other{answered};
        // It is completed before other is destroyed, so the destructor has nothing left to cancel.
        EXPECT_TRUE(answered->complete());
        EXPECT_FALSE(other.isPending());
    }
    // The end of the block cancelled this promise, and it can no longer be completed.
    EXPECT_FALSE(dropped->complete());
    EXPECT_TRUE(dropped->isCancelled());
    EXPECT_FALSE(answered->isCancelled());
}

}  // namespace
