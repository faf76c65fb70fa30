#include "game/player/TRunningString.hpp"

#include <algorithm>

#include "engine/Core/Rounding.hpp"
#include "engine/VeltoFont/TVeltoFont.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

// Measured for "DS Crystal" at size 18 drawn from x 330: any 41 characters of it end left of the
// screen's right edge, which rules out long runs of wide capitals.
const char* const TRunningString::Credits =
    "Zarnix - a vertical space shooter made by the Zarnix team.   Code, pictures, sounds and music: "
    "the Zarnix team.   Thanks for playing! ";

TRunningString::TRunningString(TVeltoSprite& engine) : TSprite(engine) {
    Text = std::string(WindowLength, ' ') + Credits;
    Window = Text.substr(0, WindowLength);
    WidthW = MeasureWidth("W");
    CharWidth = MeasureWidth(" ");
    Counter = 0;
}

int TRunningString::Hold() const {
    if (WidthW <= 0)
        return 1;
    return std::max(1, RoundHalfEven(CharWidth * 9.0 / WidthW));
}

void TRunningString::Move(float /*delta*/) {
    if (Counter % Hold() == 0) {
        LastChar = Text.front();
        std::rotate(Text.begin(), Text.begin() + 1, Text.end());
        Window = Text.substr(0, WindowLength);
        CharWidth = MeasureWidth(std::string(1, Text.front()));
        Counter = 0;
    }
    Counter = Counter + 1;
}

int TRunningString::MeasureWidth(const std::string& text) {
    return Game.Form1->VeltoFont2->TextWidth(text);
}
