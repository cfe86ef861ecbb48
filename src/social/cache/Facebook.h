#pragma once

#include <string>

#include "social/cache/SharedFetch.h"
#include "social/data/Data.h"
#include "social/graph/Request.h"
#include "social/session/Session.h"

namespace QmApp::Social {

/// What is known of the logged-in user and their friends, kept in a file so that it is there at once after a restart.
/// It follows the active session: an opened one fills it and a closed one empties it.
class Facebook : public engine::Object {
public:
    static Facebook& getInstance();
    Facebook();
    ~Facebook() override;

    /// Becomes the active session's status callback, and forgets a profile whose session ended while the app was off.
    void followActiveSession();
    /// Reopens, without asking the user, a session whose token the host has kept.
    void start();

    /// Null when there is none.
    GraphUser* getUser() const;
    GraphUser* getFriend(const std::string& id) const;
    GraphUsers getFriends() const;

    /// A fetch asked for while the same one runs gets that one's result. One that outlasts its session fails.
    void fetchUserDetails(Request::UserCallback callback);
    void fetchFriends(Request::UsersCallback callback);
    void fetchScores(Request::ScoresCallback callback);

    /// Posts the score unless the network has one as good. It stays the dirty score until that is settled.
    void postScore(long score);
    void doPostScore(long score);
    void setDirtyScore(long score);
    long getDirtyScore() const;
    void clearDirtyScore();

    void sessionStatusCallback(Session& session, const SessionError* error);
    void purgeData();

private:
    std::string userId() const;
    long storedScore(const std::string& id) const;
    /// Returns the error to report, since a profile without a usable id is a failed fetch.
    int didFetchUserDetail(int error, const GraphUser* user);
    void didFetchFriends(const GraphUsers& users);
    void didFetchScores(const GraphScores& scores);

    Data document_;
    /// The fetch that an opened session starts by itself; it announces nothing.
    SharedFetch<GraphUser*> firstProfileFetch_;
    SharedFetch<GraphUser*> userFetch_;
    SharedFetch<const GraphUsers&> friendsFetch_;
    SharedFetch<const GraphScores&> scoresFetch_;
};

}  // namespace QmApp::Social
