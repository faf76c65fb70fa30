#pragma once

#include <string>

// The local high-score table Game.HighScores: ten places of rank, name and score texts, highest
// first. It changes only by EnterHighScore after a game and by ResetHighScores from the clear
// question, and reaches the settings file at the next SaveConfig.

// "Anonymous" ten times with scores 1000, 900, ..., 100.
void ResetHighScores();

// The value of a place's score text: a decimal integer with an optional sign; any other text (a
// damaged settings file) counts as 0, so it never stops the game-over screen.
int HighScoreValue(const std::string& text);

// Puts Game.Score with Game.PlayerName on the first place whose score is at most Game.Score (a tie
// takes the place); that entry and the ones below it move down one place and the last one drops off.
// Returns whether a place was taken.
bool EnterHighScore();

// Draws the rows of the table whose turn has come (row i once 2 x i < Game.StateTicks), each text
// centred on its column, in VeltoFont1 set to "DS Crystal" 16 white. Needs the main form, inside a
// scene.
void DrawHighScores();
