#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace QmApp::Controls {

/// What an `imageTileView` shows.
struct imageTileSchema {
    std::string image;
    std::string caption;
};

/// A picture with a caption on a translucent band.
class imageTileView {
public:
    bool render(const imageTileSchema& schema);
    engine::Node* node() const { return node_; }

private:
    engine::Ref<engine::Node> node_;
};

/// What a `buttonView` stands for.
struct buttonSchema {
    std::string text;
    std::string target;
};

/// The blank white face of a button.
class buttonView {
public:
    bool render(const buttonSchema& schema);
    engine::Node* node() const { return node_; }

private:
    engine::Ref<engine::Node> node_;
};

}  // namespace QmApp::Controls
