#pragma once

#include <string>

class TPlayFeedback;

// What the rules tell the player about beyond the rules' own pictures: the ship hit or lost, points
// won at a place, a prize taken. A cue only ever reaches the screen — nothing here is read back by
// the rules, and with no feedback listening (the classic look, or no game running) a cue does
// nothing at all.
void CueShipHit(int damage);
void CueShipLost();
// Points won at a place of the playfield (screen pixels).
void CuePoints(double x, double y, int points);
// A prize taken at a place, with the words it shows.
void CuePrize(double x, double y, const std::string& words);

// The feedback the cues go to; nullptr stops them.
void ListenToCues(TPlayFeedback* feedback);
