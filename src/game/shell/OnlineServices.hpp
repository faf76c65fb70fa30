#pragma once

#include <string>

// The game's online services: the score report at the end of a game and the two browser pages. They
// reach the network and the browser through the main form's host (Game.Form1->Host().Http and .Urls);
// without a form, or with a host that has no such service, they do nothing (SubmitScore then shows
// its "can't connect" message when it can).

// Sends Game.PlayerName, Game.Score and Game.PlayerInfo to the score server, then the game's replay
// (the settings folder's last-game.zreplay, with Game.Stage) when the server took the report (see
// SubmitScoreTo in game/shell/Online/ScoreSubmission.hpp for the exchange and its failures). Blocks the
// main thread for at most the HTTP client's time-outs, three times. Call it last in the game-over screen's
// Yes handler.
void SubmitScore();

// Opens the address in the user's browser without waiting; the result is not checked.
void OpenURL(const std::string& address);
// The score server's world high-score page (the high-score screen's button).
void OpenWorldScores();
// The game's web site (the main menu's button).
void OpenWebSite();
