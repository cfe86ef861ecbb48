#pragma once

#include <string>

#include "storyapp/FlyoutBase.h"

namespace QmApp::JigsawCommon {

/// The card that a tap on a level opens: its picture with the best score, the stars and the play button, or under a
/// lock while the level has not been reached.
class MapScoreboardFlyout : public StoryAppCommon::FlyoutBase {
public:
    /// The URI names the level by `mLevelId` and `levelId`. An unknown level gets a locked card without a picture.
    static MapScoreboardFlyout* create(const std::string& uri) { return engine::make<MapScoreboardFlyout>(uri); }
    explicit MapScoreboardFlyout(const std::string& uri);

    /// The game page of the level.
    std::string getTargetUri() const;
    void onPlayCallback(Node* sender, engine::ui::TouchEventType type, const std::string& uri);
    using FlyoutBase::navigateToUriCallback;
    virtual void navigateToUriCallback(const std::string& uri);

private:
    /// The boxes that both layouts start with.
    struct Card {
        Controls::div* inner;
        Controls::div* buttons;
    };

    void initialize();
    bool isKnownLevel() const;
    bool isUnlocked() const;
    void createLayout();
    void createLockedLayout();
    void createUnlockedLayout();
    Card addCard(const char* backgroundImage);
    void addThumbnail(Controls::div* inner, float heightShare, float lift) const;
    Controls::div* createScoreBox() const;
    Controls::div* getStarSet(engine::Size size) const;

    std::string mLevelId_;
    std::string levelId_;
};

}  // namespace QmApp::JigsawCommon
