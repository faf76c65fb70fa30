/*
 * Tests the name entry that opens after a game is lost. The fixture starts a game at stage 1,
 * stores a name and score, and hits the player three times for 100 so the game is in GameOver
 * before each test. A recording HTTP client is put on the form's host, so every score-server
 * request gets a canned reply and is logged with the game state at the moment of the call. Helpers
 * open the entry by stepping 300 frames, type one character per frame through the application's
 * character queue, and submit with Enter. Tests then check the Yes/No question, the high-score
 * table and the requests sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.hpp"
#include "engine/Core/Platform/HttpClient.hpp"
#include "engine/VeltoBitmapFont/TVeltoBitmapFont.hpp"
#include "engine/VeltoGUI/TVeltoButton.hpp"
#include "engine/VeltoGUI/TVeltoEdit.hpp"
#include "engine/VeltoGUI/TVeltoGUI.hpp"
#include "game/player/TCursor.hpp"
#include "game/player/TMenuScreen.hpp"
#include "game/player/TPlayer.hpp"
#include "game/shell/GameImage.hpp"
#include "game/shell/HighScoreTable.hpp"
#include "game/shell/Online/OnlineSettings.hpp"
#include "game/shell/Online/ScoreReport.hpp"
#include "game/shell/Online/ScoreSubmission.hpp"

namespace {

// The score server, inside the test: answers every request with one reply and notes the URL and the
// state the game was in when it asked. Nothing leaves the process.
class TRecordingHttp : public IHttpClient {
public:
    THttpReply Get(const std::string& url) override {
        Urls.push_back(url);
        // States lines up index for index with Urls, so a test can check the state each request
        // was made in, such as HighScores rather than GameOver.
        States.push_back(Game.GameState);
        return Reply;
    }
    THttpReply Reply;
    std::vector<std::string> Urls;
    std::vector<TGameState> States;
};

// A game lost at stage 1 with a known name and score, run until the name entry opens.
class GameOverEntry : public MenuFixture {
protected:
    // MenuFixture::SetUp reads m_stage, so it must be set in the constructor for the run to start
    // in a game instead of on the main menu.
    GameOverEntry() { m_stage = 1; }
    void SetUp() override {
        MenuFixture::SetUp();
        // Set before the first Step, so this client is in place for every frame the test runs;
        // m_http is a fixture member and lives as long as the run.
        Form().Host().Http = &m_http;
        Step(30);
        Game.PlayerName = "Pilot%%%";
        Game.Score = 4321;
        // The assert follows without stepping a frame, so the third hit alone is expected to
        // switch the game to GameOver.
        for (int life = 0; life < 3; ++life)
            Game.Player->TakeDamage(100);
        ASSERT_EQ(Game.GameState, TGameState::GameOver);
    }
    void OpenEntry() {
        // The first test shows the entry stays hidden for 299 frames after SetUp and is open once
        // the 300th has run.
        Step(300);
        ASSERT_TRUE(Game.NameEntryActive);
        ASSERT_NE(Form().EditBox, nullptr);
    }
    void Type(const std::string& text) {
        for (char ch : text) {
            // The cast keeps a char above 127 as 128–255 instead of a negative value when it is
            // widened.
            App().PostChar(static_cast<unsigned char>(ch));
            // The queue delivers one frame's events at a time, so each character is handled in a
            // frame of its own.
            Step();
        }
    }
    TVeltoEdit& Edit() { return *Form().EditBox; }
    bool EditFocused() { return Form().VeltoGUI1->Mouse.FocusID == Edit().ID; }
    // The question: the name taken, the buttons showing.
    void AskQuestion(const std::string& name) {
        OpenEntry();
        // Clearing first makes the typed name replace the stored one; without it typing appends,
        // as the "PilotAce" case shows.
        Edit().Text.clear();
        Type(name);
        Press(VK::Return);
        ASSERT_FALSE(Game.NameEntryActive);
    }

    TRecordingHttp m_http;
};

TEST_F(GameOverEntry, TheEditBoxWaitsHiddenUntilThePictureHasSettledThenTakesTheKeys) {
    ASSERT_NE(Form().EditBox, nullptr);
    ASSERT_NE(Form().Button1, nullptr);
    ASSERT_NE(Form().Button2, nullptr);
    EXPECT_EQ(Edit().Name, "NameEdit");
    EXPECT_EQ(Edit().MaxLength, 12);
    EXPECT_EQ(Edit().X, 268);
    EXPECT_EQ(Edit().Y, 388);
    EXPECT_EQ(Edit().TextMargin, 3);
    EXPECT_EQ(Edit().TextColor, 0xFF000000u);
    // The edit box is expected to start with "Pilot", without the "%%%" of the PlayerName stored
    // in SetUp.
    EXPECT_EQ(Edit().Text, "Pilot");
    // The name is typed in the face made after the edit box.
    EXPECT_EQ(Form().VeltoBitmapFont1->FontName(), "DS Crystal");

    // Yes (first) and No, hidden, where every question has them.
    EXPECT_EQ(Form().Button1->X, 458);
    EXPECT_EQ(Form().Button2->Y, 445);
    for (int frame = 0; frame < 299; ++frame) {
        Step();
        ASSERT_FALSE(Edit().Visible) << "frame " << frame;
        ASSERT_FALSE(Form().Button1->Visible) << "frame " << frame;
        ASSERT_FALSE(Form().Button2->Visible) << "frame " << frame;
    }
    // Typed before the entry opens: the edit box has no focus yet.
    Type("x");
    EXPECT_EQ(Edit().Text, "Pilot");

    EXPECT_TRUE(Game.NameEntryActive);
    EXPECT_TRUE(Edit().Visible);
    EXPECT_TRUE(EditFocused());
    EXPECT_EQ(Form().MenuScreen->Y(), 140);
    EXPECT_EQ(Form().MenuScreen->Image(), GameImage("scr_youlose"));
    EXPECT_FALSE(Form().Button1->Visible);
    EXPECT_FALSE(Game.Cursor->Visible);
    // The caret blinks from "." to nothing to "_", and stands past the end of the text.
    EXPECT_EQ(Edit().CursorPos, Edit().TextLength() + 1);
    EXPECT_EQ(Edit().CursorText, "");
    // The caret text stays empty through 62 more frames and shows "_" on the 63rd.
    Step(62);
    EXPECT_EQ(Edit().CursorText, "");
    Step();
    EXPECT_EQ(Edit().CursorText, "_");
}

TEST_F(GameOverEntry, TypingAndBackspaceEditTheName) {
    struct Case {
        const char* what;
        std::string start;
        std::string typed;
        int backspaces;
        std::string expected;
    };
    // Each case writes Text directly, presses Backspace, then types. "Pilot" with one Backspace
    // and "x" gives "Pilox". Fourteen letters against MaxLength 12 keep "ABCDEFGHIJKL".
    const std::vector<Case> cases = {
        {"typed onto the stored name", "Pilot", "Ace", 0, "PilotAce"},
        {"Backspace cuts the last character", "Pilot", "", 2, "Pil"},
        {"Backspace on an empty name does nothing", "", "", 3, ""},
        {"the 13th character is refused", "", "ABCDEFGHIJKLMN", 0, "ABCDEFGHIJKL"},
        {"Backspace then typing appends at the end", "Pilot", "x", 1, "Pilox"},
    };
    OpenEntry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Edit().Text = c.start;
        for (int i = 0; i < c.backspaces; ++i)
            Press(VK::Back);
        Type(c.typed);
        EXPECT_EQ(Edit().Text, c.expected);
        EXPECT_TRUE(Game.NameEntryActive);
        // The Backspace flag must be clear after each Press, so no Backspace carries into the next
        // case.
        EXPECT_FALSE(Game.KeyPressed[VK::Back]);
    }
}

TEST_F(GameOverEntry, EnterWithoutANameWaitsForTheFirstCharacter) {
    OpenEntry();
    while (!Edit().Text.empty())
        Press(VK::Back);
    Press(VK::Return);
    Step(20);
    EXPECT_TRUE(Game.NameEntryActive);
    EXPECT_TRUE(Edit().Visible);
    EXPECT_FALSE(Form().Button1->Visible);
    // Unlike Backspace, Return stays flagged while the name is empty; the next test line relies on
    // it.
    EXPECT_TRUE(Game.KeyPressed[VK::Return]);
    // The Enter still pending closes the entry on the frame the first character arrives.
    Type("Q");
    EXPECT_FALSE(Game.NameEntryActive);
    EXPECT_FALSE(Game.KeyPressed[VK::Return]);
    EXPECT_EQ(Game.PlayerName, "Q");
}

TEST_F(GameOverEntry, EnterTurnsTheScreenIntoTheSendQuestion) {
    AskQuestion("Ace");
    EXPECT_EQ(Game.PlayerName, "Ace");
    EXPECT_EQ(Game.GameState, TGameState::GameOver);
    EXPECT_FALSE(Edit().Visible);
    EXPECT_FALSE(EditFocused());
    EXPECT_TRUE(Form().Button1->Visible);
    EXPECT_TRUE(Form().Button2->Visible);
    EXPECT_TRUE(Game.Cursor->Visible);
    EXPECT_EQ(Form().MenuScreen->Image(), GameImage("scr_send"));
    EXPECT_EQ(Form().MenuScreen->Name(), "yourscoreis");
    // The name is taken: keys no longer reach it.
    Type("zz");
    Press(VK::Back);
    EXPECT_EQ(Game.PlayerName, "Ace");
    EXPECT_EQ(Edit().Text, "Ace");
    EXPECT_TRUE(m_http.Urls.empty());
}

TEST_F(GameOverEntry, NoEntersTheScoreUnderTheTypedNameAndSendsNothing) {
    AskQuestion("Ace");
    // Button2 is No: it leads to HighScores, clears Game.Player and puts the name and the score
    // (stored as text, "4321") at the top. It sends nothing and shows no message box.
    Click(Form().Button2);
    EXPECT_EQ(Game.GameState, TGameState::HighScores);
    EXPECT_EQ(Game.Player, nullptr);
    EXPECT_EQ(Game.HighScores[0].Name, "Ace");
    EXPECT_EQ(Game.HighScores[0].Score, "4321");
    EXPECT_TRUE(m_http.Urls.empty());
    EXPECT_TRUE(App().MessageBoxes().empty());
    // The menus run on.
    Step(10);
    EXPECT_EQ(Game.GameState, TGameState::HighScores);
}

TEST_F(GameOverEntry, YesEntersTheScoreThenSendsItFromTheMenus) {
    struct Case {
        const char* what;
        THttpReply reply;
        size_t requests;
        bool cantConnect;
    };
    const std::vector<Case> cases = {
        {"the server answers", {true, 200, "OK|3|a|b|c", ""}, 2, false},
        {"the server cannot be reached", {false, 0, "", "refused"}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Assigning in place resets Urls and States for this round while Host().Http still points
        // at the same object.
        m_http = TRecordingHttp{};
        m_http.Reply = c.reply;
        // Counted beforehand so the check below counts only message boxes added in this round.
        const size_t messages = App().MessageBoxes().size();
        AskQuestion("Ace");
        Click(Form().Button1);
        EXPECT_EQ(Game.HighScores[0].Name, "Ace");
        EXPECT_EQ(Game.HighScores[0].Score, "4321");
        ASSERT_EQ(m_http.Urls.size(), c.requests);
        // Sent last, once the game is back in the menus.
        for (TGameState state : m_http.States)
            EXPECT_EQ(state, TGameState::HighScores);
        if (c.requests == 2) {
            const TOnlineSettings settings = LoadOnlineSettings();
            // The second URL's inf parameter must hold the report built from the settings key, the
            // token taken from the first reply's body and the player info.
            const std::string report = EncodedScoreReport("Ace", 4321, settings.Key,
                                                          VersionLineToken(c.reply.Body), Game.PlayerInfo);
            EXPECT_NE(m_http.Urls[1].find("inf=" + report), std::string::npos) << m_http.Urls[1];
        }
        ASSERT_EQ(App().MessageBoxes().size(), messages + (c.cantConnect ? 1 : 0));
        if (c.cantConnect) {
            EXPECT_EQ(App().MessageBoxes().back().Text, CantConnectMessage);
        }

        // A second game over asks again, the same way.
        Form().LeaveState(TGameState::HighScores);
        Form().EnterState(TGameState::MainMenu);
        Game.Stage = 1;
        Form().NewGame();
        Step(760);
        ASSERT_EQ(Game.GameState, TGameState::Play);
        Game.Score = 4321;
        for (int life = 0; life < 3; ++life)
            Game.Player->TakeDamage(100);
        ASSERT_EQ(Game.GameState, TGameState::GameOver);
    }
}

}  // namespace
