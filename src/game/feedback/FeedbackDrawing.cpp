/*
 * Draws the play feedback directly on the render device: a red quad over the 800 × 600 playfield,
 * the ship's image added again in white, then each popup with a dark rim. The tint and the flash
 * set their own blend factors. A TBlendKeeper restores the device's earlier factors when each of
 * those functions returns.
 */
#include "game/feedback/FeedbackDrawing.hpp"

#include "engine/Core/Color.hpp"
#include "engine/Core/Platform/RenderDevice.hpp"
#include "engine/Core/Rounding.hpp"
#include "engine/VeltoFont/TVeltoFont.hpp"
#include "engine/VeltoImageList/TImageListItem.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "engine/VeltoSprite/TSprite.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/feedback/TPlayFeedback.hpp"

namespace {

// The screen keeps its own note of the blend mode it set; drawing here changes the device behind
// its back, so the factors found go back once done.
class TBlendKeeper {
public:
    // Reads the factors in force when built; the destructor writes them back at the end of the
    // scope.
    explicit TBlendKeeper(IRenderDevice& device)
        : m_device(device), m_source(device.SourceBlend()), m_dest(device.DestBlend()) {}
    ~TBlendKeeper() {
        m_device.SetSourceBlend(m_source);
        m_device.SetDestBlend(m_dest);
    }
    TBlendKeeper(const TBlendKeeper&) = delete;
    TBlendKeeper& operator=(const TBlendKeeper&) = delete;

private:
    IRenderDevice& m_device;
    TBlendFactor m_source, m_dest;
};

// The ship's own picture once more, added on top of itself in white: a flash with the ship's shape.
void FlashSprite(IRenderDevice& device, const TSprite& sprite, uint8_t alpha) {
    TImageListItem* image = sprite.Image();
    // A hidden, missing or unattached image draws nothing and touches no blend factor.
    if (!sprite.Visible || !image || !image->Attached())
        return;
    // The draw offsets apply first. A sprite not fixed to the screen is then shifted by the
    // engine's world position, and each step rounds half away from zero.
    int x = RoundHalfAway(static_cast<double>(sprite.X()) + sprite.DrawOffsetX);
    int y = RoundHalfAway(static_cast<double>(sprite.Y()) + sprite.DrawOffsetY);
    if (!sprite.ScreenFixed) {
        x = RoundHalfAway(x - static_cast<double>(sprite.Engine().WorldX));
        y = RoundHalfAway(y - static_cast<double>(sprite.Engine().WorldY));
    }
    TBlendKeeper keeper(device);
    device.SetSourceBlend(TBlendFactor::SrcAlpha);
    // SrcAlpha with One adds white scaled by alpha onto what is drawn, so the flash can only
    // brighten the ship.
    device.SetDestBlend(TBlendFactor::One);
    image->DrawEx(x, y, sprite.Angle, sprite.RotationCenterX, sprite.RotationCenterY, sprite.ScaleX,
                  sprite.ScaleY, MakeARGB(255, 255, 255, alpha), sprite.Flip, sprite.Mirror, sprite.Frame(),
                  -1);
}

// A red wash over the whole playfield: the colour the eye reads as "hurt".
void TintPlayfield(IRenderDevice& device, uint8_t alpha) {
    const uint32_t color = MakeARGB(200, 16, 8, alpha);
    const TVertex quad[4] = {{-0.5f, -0.5f, 0, 1, color, 0, 0},
                             {799.5f, -0.5f, 0, 1, color, 0, 0},
                             {799.5f, 599.5f, 0, 1, color, 0, 0},
                             {-0.5f, 599.5f, 0, 1, color, 0, 0}};
    TBlendKeeper keeper(device);
    device.SetSourceBlend(TBlendFactor::SrcAlpha);
    // InvSrcAlpha blends the red over the picture by alpha rather than adding it.
    device.SetDestBlend(TBlendFactor::InvSrcAlpha);
    device.SetTexture(nullptr);
    device.DrawTriangleFan(quad, 4);
}

struct TPopupColor {
    uint8_t Red, Green, Blue;
};

constexpr TPopupColor kPointsColor{255, 214, 90};
constexpr TPopupColor kPrizeColor{130, 236, 255};

void DrawPopup(TVeltoFont& font, const TPopup& popup) {
    const uint8_t alpha = TPlayFeedback::PopupAlpha(popup);
    if (alpha == 0)
        return;
    // The text is centred on X by half its width and lifted by how far it has risen.
    const int x = RoundHalfAway(popup.X) - font.TextWidth(popup.Text) / 2;
    const int y = RoundHalfAway(popup.Y - TPlayFeedback::Rise(popup));
    // Popups that have moved above -40 or below 600 are skipped.
    if (y < -40 || y > 600)
        return;
    // A dark rim keeps the words readable over fire, stars and islands alike.
    const auto rim = static_cast<uint8_t>(alpha * 3 / 4);
    // Four one-pixel offsets around the text plus one down-right make the rim heavier below and to
    // the right.
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}})
        font.TextOutColor(x + dx, y + dy, popup.Text, 0, 0, 0, rim);
    const TPopupColor c = popup.Kind == TPopupKind::Points ? kPointsColor : kPrizeColor;
    font.TextOutColor(x, y, popup.Text, c.Red, c.Green, c.Blue, alpha);
}

}  // namespace

void SetUpPopupFont(TVeltoFont& font) {
    font.SetFont("Arial", 13, 1);
}

void DrawFeedback(const TPlayFeedback& feedback, TVeltoScreen& screen, TVeltoFont& font,
                  const TSprite* ship) {
    IRenderDevice* device = screen.Device();
    if (!device)
        return;
    // Tint first, then flash, then popups, so the popups lie over both.
    if (const uint8_t alpha = feedback.TintAlpha(); alpha > 0)
        TintPlayfield(*device, alpha);
    // Without a ship there is no flash, though the tint still shows.
    if (const uint8_t alpha = feedback.ShipFlashAlpha(); alpha > 0 && ship)
        FlashSprite(*device, *ship, alpha);
    for (const TPopup& popup : feedback.Popups())
        DrawPopup(font, popup);
}
