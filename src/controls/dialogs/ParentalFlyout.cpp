/*
 * Lays out a row of cells that reads as a sum: the question, an equals sign and the possible
 * answers. The question is drawn before the constructor's body runs, and `createMenu` may draw it
 * again until it leaves room for the wrong answers. Just one cell carries the accepting callback.
 * The texts are made after that loop, so what is shown matches `question_`.
 */
#include "controls/dialogs/ParentalFlyout.h"

#include <algorithm>

#include "controls/ColorPicker.h"
#include "controls/dialogs/Button.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/util/Colors.h"
#include "foundation/util/Random.h"

namespace QmApp::Controls {

using engine::Size;
using engine::ui::MenuItem;
namespace Utilities = Common::Utilities;

namespace {

constexpr int kLargestNumber = 9;
constexpr int kOperations = 3;
constexpr int kAnswers = 3;
constexpr char kEquals[] = "=";
constexpr Size kQuestionSize{80, 30};
constexpr Size kEqualsSize{30, 30};
constexpr Size kAnswerSize{60, 30};
constexpr float kCellY = -8;
constexpr float kCellTextSize = 20;
constexpr float kEqualsTextSize = 25;
constexpr float kPressedTextShare = 0.9f;

// A remainder of 0 to 8 becomes 1 to 9, so zero is not drawn. The same shift makes 1 to 3 for the
// operation, which fits an enum that starts at 1.
int drawUpTo(int highest) { return static_cast<int>(Utilities::nextRandom() % highest) + 1; }

}  // namespace

ParentalFlyout::Question ParentalFlyout::Question::draw() {
    const int one = drawUpTo(kLargestNumber);
    const int other = drawUpTo(kLargestNumber);
    // The larger number goes first so that a subtraction cannot fall below zero: 3 and 7 give 7 -
    // 3. Equal numbers give 0.
    return {std::max(one, other), std::min(one, other), static_cast<Operation>(drawUpTo(kOperations))};
}

std::string ParentalFlyout::Question::text() const {
    const char* sign = operation == Operation::Addition ? " + " : operation == Operation::Subtraction ? " - " : " * ";
    return std::to_string(first) + sign + std::to_string(second);
}

int ParentalFlyout::Question::answer() const {
    if (operation == Operation::Addition) return first + second;
    return operation == Operation::Subtraction ? first - second : first * second;
}

ParentalFlyout::ParentalFlyout(Callback accept, Callback reject)
    : Flyout("Parental", Utilities::localized("flyout_parental_title"), Utilities::localized("flyout_parental_msg"),
             std::move(accept), std::move(reject)) {
    createMenu();
}

void ParentalFlyout::createMenu() {
    // How many of the wrong answers lie below the right one: none, one or both, with equal chance, so that the
    // right answer is as often the smallest as the middle or the largest. Shown numbers are never negative, so a
    // question whose answer leaves too little room below it is asked again.
    const int wrongsBelow = Utilities::getRandomNumberWithinRange(0, kAnswers);
    while (question_.answer() < wrongsBelow) question_ = Question::draw();
    const int answer = question_.answer();
    std::vector<int> wrongs;
    // Offsets start at 1, so no wrong answer equals the right one, and stop at the answer, so none
    // is negative. For 12, an offset of 4 gives 8; for 2 with two below, the offsets 1 and 2 give
    // 1 and 0. An answer of 0 gets here with none to draw.
    for (int offset : Utilities::getNRandomNumbersV1(wrongsBelow, 1, std::min(answer, kLargestNumber) + 1)) {
        wrongs.push_back(answer - offset);
    }
    for (int offset : Utilities::getNRandomNumbersV1(kAnswers - 1 - wrongsBelow, 1, kLargestNumber + 1)) {
        wrongs.push_back(answer + offset);
    }
    // Without this, a lower wrong answer would stand to the left of a higher one every time.
    Utilities::shuffle(wrongs);

    const Callback accept = [this](Node* sender) { onAccept(sender); };
    const Callback reject = [this](Node* sender) { onReject(sender); };
    std::vector cells{createMenuButton(question_.text(), kQuestionSize, reject),
                      createMenuButton(kEquals, kEqualsSize, reject)};

    const int rightPlace = Utilities::getRandomNumberWithinRange(0, kAnswers);
    auto wrong = wrongs.begin();
    for (int place = 0; place < kAnswers; ++place) {
        const bool isRight = place == rightPlace;
        cells.push_back(
            createMenuButton(std::to_string(isRight ? answer : *wrong++), kAnswerSize, isRight ? accept : reject));
    }

    float x = 0;
    for (MenuItem* cell : cells) {
        cell->setPosition({x, kCellY});
        // Cells are anchored at their lower-left corner, so x is a left edge and the next cell
        // starts one width and one gap further on.
        x += cell->width() + kButtonGap;
    }
    addMenu(cells);
}

MenuItem* ParentalFlyout::createMenuButton(const std::string& text, Size size, Callback callback) {
    const bool isEquals = text == kEquals;
    const float textSize = isEquals ? kEqualsTextSize : kCellTextSize;
    const engine::Color ink = isEquals ? engine::kBlack : engine::kWhite;
    Button* normal = Button::create();
    normal->setTitle(text, textSize, size, ink,
                     Utilities::parseHexColor(isEquals ? ColorPicker::WHITE : ColorPicker::CYAN));
    Button* pressed = Button::create();
    // The text shrinks from 20 to 18, or from 25 to 22.5 for the equals sign, but the size of the
    // cell is the same, so the row does not shift under a press.
    pressed->setTitle(text, textSize * kPressedTextShare, size, ink, Utilities::parseHexColor(ColorPicker::BLUE));

    MenuItem* cell = MenuItem::create(normal, pressed, std::move(callback));
    cell->setAnchor({});
    return cell;
}

}  // namespace QmApp::Controls
