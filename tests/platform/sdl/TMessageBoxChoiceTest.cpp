/*
 * Tests TMessageBoxChoice, which tracks focus, hover, press and the final answer of a message
 * box's buttons without any window. Play replays a script of key, pointer and close steps on a
 * fresh choice and returns its Answer. Each table row is therefore one sequence with the result it
 * should end on, or nullopt when no button is chosen. Buttons are indexed in order from 0, and -1
 * means the pointer is over none.
 */
#include "platform/sdl/TMessageBoxChoice.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Core/VirtualKeys.hpp"

namespace {

// One step a player takes on the box: a key (with or without Shift), a pointer move over a button,
// the left button going down or up over one (-1: over none), or closing the window.
struct TStep {
    // Value is a key code for Key and ShiftKey, a button index (or -1) for Move, Down and Up, and
    // unused for Close.
    enum class TKind { Key, ShiftKey, Move, Down, Up, Close } Kind;
    int Value = 0;
};

// The answer is read only after the last step, so a row can check that later steps leave an
// earlier answer alone.
std::optional<TMsgResult> Play(TMsgButtons buttons, const std::vector<TStep>& steps) {
    TMessageBoxChoice choice(BoxButtonsOf(buttons));
    for (const TStep& step : steps) {
        using K = TStep::TKind;
        switch (step.Kind) {
            case K::Key:
                // The second argument is the Shift state, which turns Tab into a move backwards.
                choice.KeyDown(step.Value, false);
                break;
            case K::ShiftKey:
                choice.KeyDown(step.Value, true);
                break;
            case K::Move:
                choice.PointerMove(step.Value);
                break;
            case K::Down:
                // true is the press and false the release; a click needs both over the same
                // button.
                choice.LeftButton(step.Value, true);
                break;
            case K::Up:
                choice.LeftButton(step.Value, false);
                break;
            case K::Close:
                choice.Close();
                break;
        }
    }
    return choice.Answer();
}

}  // namespace

// Traced example: OKCancel starts with focus on OK (index 0). Right moves to Cancel, a second
// Right wraps back to OK, and Return answers OK. With three buttons, Left from index 0 wraps to
// Cancel at index 2.
TEST(MessageBoxChoice, KeysClicksAndClosingAnswerTheRightButton) {
    using K = TStep::TKind;
    using R = TMsgResult;
    const struct {
        const char* what;
        TMsgButtons buttons;
        std::vector<TStep> steps;
        std::optional<TMsgResult> expected;
    } cases[] = {
        {"Enter presses the default", TMsgButtons::OKCancel, {{K::Key, VK::Return}}, R::OK},
        {"Space presses the default", TMsgButtons::YesNo, {{K::Key, VK::Space}}, R::Yes},
        {"Escape presses the escape button", TMsgButtons::YesNoCancel, {{K::Key, VK::Escape}}, R::Cancel},
        {"Escape on OK alone", TMsgButtons::OK, {{K::Key, VK::Escape}}, R::OK},
        {"closing is Escape", TMsgButtons::YesNo, {{K::Close}}, R::No},
        {"Right then Enter", TMsgButtons::YesNoCancel, {{K::Key, VK::Right}, {K::Key, VK::Return}}, R::No},
        {"Right wraps round",
         TMsgButtons::OKCancel,
         {{K::Key, VK::Right}, {K::Key, VK::Right}, {K::Key, VK::Return}},
         R::OK},
        {"Left wraps to the last",
         TMsgButtons::YesNoCancel,
         {{K::Key, VK::Left}, {K::Key, VK::Return}},
         R::Cancel},
        {"Tab moves on",
         TMsgButtons::YesNoCancel,
         {{K::Key, VK::Tab}, {K::Key, VK::Tab}, {K::Key, VK::Return}},
         R::Cancel},
        {"Shift+Tab moves back",
         TMsgButtons::YesNoCancel,
         {{K::Key, VK::Tab}, {K::ShiftKey, VK::Tab}, {K::Key, VK::Return}},
         R::Yes},
        {"Escape ignores the focus",
         TMsgButtons::OKCancel,
         {{K::Key, VK::Right}, {K::Key, VK::Left}, {K::Key, VK::Escape}},
         R::Cancel},
        {"other keys do nothing", TMsgButtons::OK, {{K::Key, VK::Up}, {K::Key, 'A'}}, std::nullopt},
        {"a click on a button", TMsgButtons::YesNoCancel, {{K::Move, 1}, {K::Down, 1}, {K::Up, 1}}, R::No},
        {"down on one, up on another", TMsgButtons::YesNo, {{K::Down, 0}, {K::Up, 1}}, std::nullopt},
        {"down beside the buttons, up on one", TMsgButtons::YesNo, {{K::Down, -1}, {K::Up, 0}}, std::nullopt},
        {"up without a down", TMsgButtons::OK, {{K::Up, 0}}, std::nullopt},
        {"a moved-away press then a fresh click",
         TMsgButtons::OKCancel,
         {{K::Down, 0}, {K::Up, -1}, {K::Down, 1}, {K::Up, 1}},
         R::Cancel},
        {"the first answer stays",
         TMsgButtons::YesNo,
         {{K::Key, VK::Return}, {K::Key, VK::Escape}, {K::Close}},
         R::Yes},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Play(c.buttons, c.steps), c.expected) << c.what;
}

// Reads the state directly: focus starts at 0 and hover at -1, and a press dragged off to -1 and
// released there clears Pressed without giving an answer.
TEST(MessageBoxChoice, TheFocusStartsOnTheDefaultAndThePointerIsFollowed) {
    TMessageBoxChoice choice(BoxButtonsOf(TMsgButtons::YesNoCancel));
    EXPECT_EQ(choice.Focus(), 0);
    EXPECT_EQ(choice.Hover(), -1);
    choice.PointerMove(2);
    EXPECT_EQ(choice.Hover(), 2);
    choice.LeftButton(2, true);
    EXPECT_EQ(choice.Pressed(), 2);
    choice.PointerMove(-1);
    choice.LeftButton(-1, false);
    EXPECT_EQ(choice.Pressed(), -1);
    EXPECT_EQ(choice.Focus(), 0) << "the pointer does not move the focus";
    EXPECT_FALSE(choice.Answer());
}
