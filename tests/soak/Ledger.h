#pragma once

#include "storyapp/GameScoreSchema.h"

namespace soak {

/// Checks each state of the progress record against the one before: progress never goes back, and every diamond, life
/// and hint is accounted for.
class Ledger {
public:
    using Record = QmApp::Schema::GameScoreSchema;

    explicit Ledger(Record opening) : last_(std::move(opening)) {}

    /// A game page has opened; it may cost one life.
    void onPlay() { livesAtStake_ = 1; }
    void check(const Record& now);

private:
    Record last_;
    int livesAtStake_ = 0;
};

}  // namespace soak
