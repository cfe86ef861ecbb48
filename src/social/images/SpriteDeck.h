#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace QmApp::Common {

/// A stack of picture cards that fans out for a moment when it is tapped. Its content size is the size of a card.
class SpriteDeck : public engine::Node {
public:
    static SpriteDeck* create() { return engine::make<SpriteDeck>(); }
    SpriteDeck();

    /// A web address, or the path of an asset.
    void addUri(std::string uri) { uris_.push_back(std::move(uri)); }
    /// Builds the cards, the first on top.
    void load();
    void toggleExpand();

    const std::vector<engine::Ref<engine::Node>>& cards() const { return cards_; }

private:
    std::vector<std::string> uris_;
    std::vector<engine::Ref<engine::Node>> cards_;
    bool expanded_ = false;
    std::string collapseKey_;
};

}  // namespace QmApp::Common
