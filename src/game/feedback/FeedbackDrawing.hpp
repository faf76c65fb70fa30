#pragma once

class TPlayFeedback;
class TSprite;
class TVeltoFont;
class TVeltoScreen;

// Draws what the feedback shows over a play picture: the ship's flash, the playfield's tint and the
// rising popups, in the font given (set up for popups). Drawn after the sprites and before the HUD;
// every blend factor it sets is put back, so the pictures drawn after it look as they would
// without it.
void DrawFeedback(const TPlayFeedback& feedback, TVeltoScreen& screen, TVeltoFont& font, const TSprite* ship);

// The face and size popups are drawn in.
void SetUpPopupFont(TVeltoFont& font);
