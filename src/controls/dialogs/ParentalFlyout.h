#pragma once

#include "controls/dialogs/Flyout.h"

namespace QmApp::Controls {

/// The parental gate: a small sum with three answers. The right one accepts; any other cell rejects.
class ParentalFlyout : public Flyout {
public:
    enum class Operation { Addition = 1, Subtraction, Multiplication };

    struct Question {
        int first;
        int second;
        Operation operation;

        static Question draw();
        std::string text() const;
        int answer() const;
    };

    static ParentalFlyout* create(Callback accept, Callback reject) {
        return engine::make<ParentalFlyout>(std::move(accept), std::move(reject));
    }
    ParentalFlyout(Callback accept, Callback reject);

    const Question& question() const { return question_; }

private:
    void createMenu();
    static engine::ui::MenuItem* createMenuButton(const std::string& text, engine::Size size, Callback callback);

    Question question_ = Question::draw();
};

}  // namespace QmApp::Controls
