#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "MenuFixture.hpp"
#include "engine/VeltoFont/TVeltoFont.hpp"
#include "engine/VeltoGUI/TVeltoEdit.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "game/menus/CreditsLine.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/TRunningString.hpp"
#include "game/shell/GameImage.hpp"
#include "game/shell/HighScoreTable.hpp"

// The texts the menus draw themselves, each drawn alone on an empty screen at its longest, must keep
// their ink inside the room their screen leaves them; and that room must be where the pictures
// leave it.

namespace {

// A rectangle of screen pixels, right and bottom exclusive.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Inside(const TRect& room) const {
        return Empty() ||
               (Left >= room.Left && Top >= room.Top && Right <= room.Right && Bottom <= room.Bottom);
    }
};

std::ostream& operator<<(std::ostream& out, const TRect& r) {
    return out << "(" << r.Left << ", " << r.Top << ")-(" << r.Right << ", " << r.Bottom << ")";
}

TRect RoomOf(const TTextBox& box) {
    return {box.X, box.Y, box.Right(), box.Bottom()};
}

int Brightness(uint32_t argb) {
    return static_cast<int>(((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF)) / 3;
}

class MenuTextBoxTest : public MenuFixture {
protected:
    MenuTextBoxTest() { m_render = true; }

    // The screen after `draw` ran alone on a screen cleared to the grey `level`.
    std::vector<uint32_t> DrawnAlone(const std::function<void()>& draw, uint8_t level = 0) {
        TVeltoScreen& screen = *Form().VeltoScreen1;
        screen.Clear(level, level, level, 255);
        screen.BeginScene();
        draw();
        screen.EndScene();
        return m_run->Picture();
    }
    // The bounding box of the pixels where two pictures differ (inside `within`, the whole screen by
    // default).
    static TRect Difference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b,
                            TRect within = {0, 0, 800, 600}) {
        TRect ink{800, 600, 0, 0};
        for (int y = within.Top; y < within.Bottom; ++y) {
            for (int x = within.Left; x < within.Right; ++x) {
                const size_t i = static_cast<size_t>(y * 800 + x);
                if (a[i] == b[i])
                    continue;
                ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1),
                       std::max(ink.Bottom, y + 1)};
            }
        }
        return ink;
    }
    // The ink `draw` leaves on an empty screen.
    TRect InkOf(const std::function<void()>& draw) {
        return Difference(DrawnAlone(draw), DrawnAlone([] {}));
    }
};

}  // namespace

// The credits window scrolls a character at a time; every one of its windows, all the way round the
// loop, keeps inside the box.
TEST_F(MenuTextBoxTest, EveryWindowOfTheCreditsLineStaysInItsBox) {
    ASSERT_NE(Form().RunningString, nullptr);
    TRunningString& line = *Form().RunningString;
    TVeltoFont& font = *Form().VeltoFont2;
    int inked = 0;
    for (size_t step = 0; step < line.Text.size(); ++step) {
        const TRect ink = InkOf([&] { DrawCreditsLine(font, line.Window); });
        inked += !ink.Empty();
        ASSERT_TRUE(ink.Inside(RoomOf(kCreditsBox))) << "\"" << line.Window << "\" inks " << ink;
        // On to the next window.
        const std::string before = line.Text;
        for (int frame = 0; frame < 100 && line.Text == before; ++frame)
            line.Move(0);
        ASSERT_NE(line.Text, before);
    }
    EXPECT_GT(inked, 100);
}

// The box lies in the clear window of the menu frame, off its lines (drawn over white, the frame
// leaves every pixel of the box white), and on the dark strip of every help page (drawn over white,
// no pixel of it stays light).
TEST_F(MenuTextBoxTest, TheCreditsBoxLiesInTheFramesWindowAndOnTheStripOfEveryHelpPage) {
    const TRect box = RoomOf(kCreditsBox);
    struct TPage {
        const char* Image;
        int X, Y;
        bool Strip;
    };
    for (const TPage& page :
         {TPage{"mainback", 0, 0, false}, TPage{"scr_help", 50, 20, true}, TPage{"scr_help2", 50, 20, true},
          TPage{"scr_help3", 50, 20, true}, TPage{"scr_help4", 50, 20, true}}) {
        const std::vector<uint32_t> shown = DrawnAlone([&] { DrawPicture(page.Image, page.X, page.Y); }, 255);
        int wrong = 0;
        for (int y = box.Top; y < box.Bottom; ++y) {
            for (int x = box.Left; x < box.Right; ++x) {
                const int level = Brightness(shown[static_cast<size_t>(y * 800 + x)]);
                wrong += page.Strip ? level > 60 : level < 255;
            }
        }
        EXPECT_EQ(wrong, 0) << page.Image;
    }
}

// The table at its widest and deepest: twelve-letter names of the widest letter, the last one with a
// descender, and ten-digit scores. Each row keeps inside its band of the table picture (drawn at
// (75, 62)).
TEST_F(MenuTextBoxTest, TheWidestHighScoreRowsStayInTheirBands) {
    Form().LeaveState(TGameState::MainMenu);
    Form().EnterState(TGameState::HighScores);
    for (THighScore& place : Game.HighScores) {
        place.Name = std::string(11, 'W') + "y";
        place.Score = "2000000000";
    }
    Game.StateTicks = 200;
    const std::vector<uint32_t> table = DrawnAlone([] { DrawHighScores(); });
    const std::vector<uint32_t> empty = DrawnAlone([] {});
    for (int i = 1; i <= 10; ++i) {
        // Band i of the picture: 590 x 22 at (30, 146 + 23 (i - 1)) on the picture.
        const TRect band{75 + 30, 62 + 146 + 23 * (i - 1), 75 + 620, 62 + 168 + 23 * (i - 1)};
        // The ink between the middles of the gaps above and below the band is this row's.
        const TRect row = Difference(table, empty, {0, band.Top - 1, 800, band.Bottom + 1});
        ASSERT_FALSE(row.Empty()) << "row " << i;
        EXPECT_TRUE(row.Inside(band)) << "row " << i << " inks " << row << ", band " << band;
    }
}

// Twelve of the widest character fill the options' free text, caret and all, inside the edit box.
TEST_F(MenuTextBoxTest, AFullFreeTextStaysInsideTheOptionsEditBox) {
    Form().LeaveState(TGameState::MainMenu);
    Form().EnterState(TGameState::Options);
    Settle();
    TVeltoEdit& edit = *Form().EditBox;
    edit.CursorText = "_";
    edit.Text = std::string(12, 'W');
    const std::vector<uint32_t> full = DrawnAlone([&] { edit.Paint(); });
    edit.Text.clear();
    edit.CursorText.clear();
    const TRect ink = Difference(full, DrawnAlone([&] { edit.Paint(); }));
    ASSERT_FALSE(ink.Empty());
    const TRect room{edit.X + 2, edit.Y + 2, edit.X + edit.Width - 2, edit.Y + edit.Height - 2};
    EXPECT_TRUE(ink.Inside(room)) << "ink " << ink << ", room " << room;
}

namespace {

// A game lost at stage 1, run until its name entry opens, drawn.
class NameEntryTextBoxTest : public MenuTextBoxTest {
protected:
    NameEntryTextBoxTest() { m_stage = 1; }
    void SetUp() override {
        MenuTextBoxTest::SetUp();
        Step(30);
        for (int life = 0; life < 3; ++life)
            Game.Player->TakeDamage(100);
        ASSERT_EQ(Game.GameState, TGameState::GameOver);
        Step(300);
        ASSERT_TRUE(Game.NameEntryActive);
        ASSERT_NE(Form().EditBox, nullptr);
    }
};

}  // namespace

// Twelve of the widest character and the caret inside the name box; the highest score the server
// takes, drawn the way the entry draws it (centred on x 385 at y 225), on the light plate of the
// picture at (120, 140), (155, 80)-(375, 128) on it.
TEST_F(NameEntryTextBoxTest, AFullNameAndTheHighestScoreStayInTheirBoxes) {
    TVeltoEdit& edit = *Form().EditBox;
    edit.CursorText = "_";
    edit.Text = std::string(12, 'W');
    const std::vector<uint32_t> full = DrawnAlone([&] { edit.Paint(); });
    edit.Text.clear();
    edit.CursorText.clear();
    const TRect name = Difference(full, DrawnAlone([&] { edit.Paint(); }));
    ASSERT_FALSE(name.Empty());
    const TRect nameRoom{edit.X + 2, edit.Y + 2, edit.X + edit.Width - 2, edit.Y + edit.Height - 2};
    EXPECT_TRUE(name.Inside(nameRoom)) << "ink " << name << ", room " << nameRoom;

    TVeltoFont& font = *Form().VeltoFont1;
    const std::string score = "2000000000";
    const TRect digits = InkOf([&] { font.TextOut(385 - font.TextWidth(score) / 2, 225, score); });
    ASSERT_FALSE(digits.Empty());
    const TRect plate{120 + 155 + 3, 140 + 80 + 3, 120 + 375 - 3, 140 + 128 - 3};
    EXPECT_TRUE(digits.Inside(plate)) << "ink " << digits << ", plate " << plate;
}
