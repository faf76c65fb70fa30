#pragma once

// The play state's text on top of the scene, drawn inside its scene with VeltoFont1 as the play
// state's entry selected it. DrawPrizeCounters first: the time left under each collected prize's
// icon; then DrawHUD: the stage, score and lives captions and the health bar's label.
void DrawPrizeCounters();
void DrawHUD();
