#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class TPopupKind { Points, Prize };

// A short rising text over the playfield: points won or a prize's name.
struct TPopup {
    std::string Text;
    double X = 0, Y = 0;  // the centre of the text's first line, in screen pixels
    int Age = 0;          // play frames since it appeared
    TPopupKind Kind = TPopupKind::Points;
};

// What the player is shown about hits, losses, points and prizes, counted in play frames. It is fed
// by the rules' cues and read only by the drawing, so whether it is there or not (the classic look)
// changes no rule.
class TPlayFeedback {
public:
    // How long each cue lasts, in play frames (120 a second).
    static constexpr int kHitFrames = 14;
    static constexpr int kLostFrames = 54;
    static constexpr int kPointsFrames = 72;
    static constexpr int kPrizeFrames = 110;
    // More popups at once than this only clutter the screen: the oldest go first.
    static constexpr std::size_t kMaxPopups = 24;
    // Where a popup may start (its centre): clear of the HUD's top line and of the side edges.
    static constexpr double kPopupTop = 96, kPopupLeft = 40, kPopupRight = 760;

    void ShipHit(int damage);
    void ShipLost();
    void Popup(double x, double y, std::string text, TPopupKind kind);
    // One play frame passes.
    void Step();
    // A new stage or game starts with nothing showing.
    void Clear();

    // The white flash over the ship (0: none), the red tint over the playfield (0: none).
    uint8_t ShipFlashAlpha() const;
    uint8_t TintAlpha() const;
    // How far a popup has risen (pixels) and how opaque it is now.
    static double Rise(const TPopup& popup);
    static uint8_t PopupAlpha(const TPopup& popup);
    static int Lifetime(TPopupKind kind);
    const std::vector<TPopup>& Popups() const { return m_popups; }

private:
    int m_hitLeft = 0;
    int m_hitStrength = 0;
    int m_lostLeft = 0;
    std::vector<TPopup> m_popups;
};
