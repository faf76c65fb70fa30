/*
 * Lays out and draws the play state's HUD texts. HudCaptions and PrizeCounter only compute each
 * text and its place from a width callback. DrawHUD and DrawPrizeCounters supply them with Game's
 * values and VeltoFont1's measure, then draw every result on the shared dark rim.
 */
#include "game/shell/Hud.hpp"

#include "engine/Core/Rounding.hpp"
#include "engine/VeltoFont/TVeltoFont.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/TPlayerPriz.hpp"
#include "game/player/TPrizeSlot.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"

namespace {

// The lambda holds a reference to font, so the callback must not outlive it; here it is used only
// within the drawing call that made it.
TTextWidth FontWidth(const TVeltoFont& font) {
    return [&font](const std::string& text) { return font.TextWidth(text); };
}

// Every HUD text sits on a dark rim, so that it reads over bright islands and explosions as well as
// over black space.
constexpr uint32_t kRimColor = 0xD0000008u;
constexpr int kRimWidth = 2;

}  // namespace

std::vector<THudText> HudCaptions(int stage, int score, int lives, const TTextWidth& width) {
    const std::string stageText = "Stage: " + std::to_string(stage);
    const std::string scoreText = "Score: " + std::to_string(score);
    // Centring traced: if "Score: 0" measures 61, x = 400 - 61 / 2 = 400 - 30 = 370.
    return {
        {stageText, 745 - width(stageText) / 2, 5},
        {scoreText, 400 - width(scoreText) / 2, 5},
        {"Lives: " + std::to_string(lives), 20, 5},
        // Left of the health bar, whose frame starts at (681, 570).
        {"Health: ", 610, 568},
    };
}

std::optional<THudText> PrizeCounter(const TPrizeSlot& slot, double weaponTime, double shieldTime,
                                     const TTextWidth& width) {
    if (slot.Kind != 1 && slot.Kind != 2)
        return std::nullopt;
    // Integer division truncates after the rounding: 45.5 rounds to 46, and 46 / 10 gives "4".
    const int n = RoundHalfEven(slot.Kind == 1 ? weaponTime : shieldTime) / 10;
    const std::string text = std::to_string(n);
    const TPlayerPriz& icon = *slot.Icon;
    // Example: icon X 100.4 rounds to 100, an icon width of 32 adds 16, and a text width of 9
    // takes away 4, so x = 112.
    const int x = RoundHalfEven(icon.X()) + RoundHalfEven(icon.Width() / 2.0) - width(text) / 2;
    // The offset below the icon is fixed per kind: 49 for weapon icons and 52 for shield icons.
    const int y = RoundHalfEven(icon.Y()) + (slot.Kind == 1 ? 49 : 52);
    return THudText{text, x, y};
}

void DrawPrizeCounters() {
    TForm1& form = *Game.Form1;
    TVeltoFont& font = *form.VeltoFont1;
    // Without a player, the weapon time counts as 0, so a kind 1 counter shows "0".
    const double weaponTime = Game.Player ? Game.Player->WeaponTime : 0;
    for (int i = 0; i < form.PrizeSlotCount; ++i) {
        const TPrizeSlot& slot = form.PrizeSlots[static_cast<size_t>(i)];
        // Slots without an icon are skipped, which keeps PrizeCounter's precondition that the icon
        // exists.
        if (!slot.Icon)
            continue;
        if (auto counter = PrizeCounter(slot, weaponTime, Game.ShieldTime, FontWidth(font)))
            font.TextOutOutlined(counter->X, counter->Y, counter->Text, kRimColor, kRimWidth);
    }
}

void DrawHUD() {
    TVeltoFont& font = *Game.Form1->VeltoFont1;
    for (const THudText& caption : HudCaptions(Game.Stage, Game.Score, Game.Lives, FontWidth(font)))
        font.TextOutOutlined(caption.X, caption.Y, caption.Text, kRimColor, kRimWidth);
}
