/*
 * Forwards the rules' cues to the single TPlayFeedback set by ListenToCues, turning points into a
 * "+N" popup. With no listener, every cue is dropped.
 */
#include "game/feedback/PlayCues.hpp"

#include "game/feedback/TPlayFeedback.hpp"

namespace {

TPlayFeedback* listener = nullptr;

}  // namespace

void ListenToCues(TPlayFeedback* feedback) {
    listener = feedback;
}

void CueShipHit(int damage) {
    if (listener)
        listener->ShipHit(damage);
}

void CueShipLost() {
    if (listener)
        listener->ShipLost();
}

void CuePoints(double x, double y, int points) {
    // Zero or negative points show nothing; 250 points show "+250".
    if (listener && points > 0)
        listener->Popup(x, y, "+" + std::to_string(points), TPopupKind::Points);
}

void CuePrize(double x, double y, const std::string& words) {
    if (listener)
        listener->Popup(x, y, words, TPopupKind::Prize);
}
