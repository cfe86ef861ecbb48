#pragma once

#include "controls/buttons/ClickCallback.h"
#include "controls/layout/div.h"

namespace QmApp::Controls {

/// A strip of picture tabs above a box that the owner fills.
class TabView : public div {
public:
    static TabView* create(engine::Size size, engine::Size tabSize) { return engine::make<TabView>(size, tabSize); }
    TabView(engine::Size size, engine::Size tabSize);

    div* getTabContentContainer() const { return content_; }

    /// The position is "right", "center" or, for anything else, left. The title is not shown.
    void addTab(const std::string& position, const std::string& image, const std::string& title,
                ClickCallback callback);
    void addTabToLeft(const std::string& image, const std::string& title, ClickCallback callback) {
        addTab("left", image, title, std::move(callback));
    }
    void addTabInCenter(const std::string& image, const std::string& title, ClickCallback callback) {
        addTab("center", image, title, std::move(callback));
    }
    void addTabToRight(const std::string& image, const std::string& title, ClickCallback callback) {
        addTab("right", image, title, std::move(callback));
    }

private:
    div* strip_;
    div* content_;
};

}  // namespace QmApp::Controls
