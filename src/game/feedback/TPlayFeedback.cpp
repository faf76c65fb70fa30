#include "game/feedback/TPlayFeedback.hpp"

#include <algorithm>

namespace {

// A fade from start to 0 over total frames, with left frames still to go.
uint8_t Fade(int start, int left, int total) {
    if (left <= 0 || total <= 0)
        return 0;
    return static_cast<uint8_t>(std::clamp(start * left / total, 0, 255));
}

}  // namespace

void TPlayFeedback::ShipHit(int damage) {
    // Hits close together keep the strongest flash.
    m_hitStrength = m_hitLeft > 0 ? std::max(m_hitStrength, damage) : damage;
    m_hitLeft = kHitFrames;
}

void TPlayFeedback::ShipLost() {
    m_lostLeft = kLostFrames;
    m_hitLeft = kHitFrames;
    m_hitStrength = 100;
}

void TPlayFeedback::Popup(double x, double y, std::string text, TPopupKind kind) {
    if (m_popups.size() >= kMaxPopups)
        m_popups.erase(m_popups.begin());
    // Enemies often die as they come in over the top edge: their points start low enough to be read
    // below the HUD's top line all the way up.
    m_popups.push_back(
        {std::move(text), std::clamp(x, kPopupLeft, kPopupRight), std::max(y, kPopupTop), 0, kind});
}

void TPlayFeedback::Step() {
    if (m_hitLeft > 0 && --m_hitLeft == 0)
        m_hitStrength = 0;
    if (m_lostLeft > 0)
        --m_lostLeft;
    for (TPopup& popup : m_popups)
        ++popup.Age;
    std::erase_if(m_popups, [](const TPopup& popup) { return popup.Age >= Lifetime(popup.Kind); });
}

void TPlayFeedback::Clear() {
    *this = TPlayFeedback();
}

uint8_t TPlayFeedback::ShipFlashAlpha() const {
    // A graze flashes softly; a heavy hit (a core, a rammed ship) and a lost ship flash hard.
    const int start = std::clamp(110 + 4 * m_hitStrength, 110, 230);
    return Fade(start, m_hitLeft, kHitFrames);
}

uint8_t TPlayFeedback::TintAlpha() const {
    return std::max(Fade(130, m_lostLeft, kLostFrames),
                    Fade(std::min(12 + m_hitStrength, 48), m_hitLeft, kHitFrames));
}

double TPlayFeedback::Rise(const TPopup& popup) {
    // Quick at first, then settling: the eye catches the start and can read the rest.
    const double t = static_cast<double>(popup.Age) / Lifetime(popup.Kind);
    const double distance = popup.Kind == TPopupKind::Points ? 42.0 : 54.0;
    return distance * (1.0 - (1.0 - t) * (1.0 - t));
}

uint8_t TPlayFeedback::PopupAlpha(const TPopup& popup) {
    // Full for the first half, then fading out.
    const int life = Lifetime(popup.Kind);
    const int left = life - popup.Age;
    return left >= life / 2 ? 255 : Fade(255, left, life / 2);
}

int TPlayFeedback::Lifetime(TPopupKind kind) {
    return kind == TPopupKind::Points ? kPointsFrames : kPrizeFrames;
}
