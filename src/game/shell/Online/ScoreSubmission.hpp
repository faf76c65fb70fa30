#pragma once

#include <filesystem>
#include <string>

#include "game/shell/Online/OnlineSettings.hpp"

class IHttpClient;
class IApplication;

// What one score report carries from the game.
struct TScoreEntry {
    std::string PlayerName;
    int Score = 0;
    // The Options screen's text, as it is in memory (it may end in "%" padding from the settings file).
    std::string PlayerInfo;
    // The stage the game ended on, and its replay file (empty: no replay to send).
    int Stage = 0;
    std::filesystem::path ReplayFile{};
};

// The text of the one message the score report can show.
inline constexpr const char* CantConnectMessage = "Can't connect to server!";

// Sends one score report: asks the server for its version line, and when that line starts with "OK",
// sends the encoded report carrying the line's token. Blocks the calling thread for both requests
// (bounded by the client's time-outs).
//
// When the version request fails or its reply does not start with "OK", shows CantConnectMessage in a
// message box (information icon, OK button) through app, when there is one, and sends nothing. A
// failure of the report itself, and its reply, are ignored: the player learns nothing more. http ==
// nullptr counts as a failed version request. Never throws for anything the server does.
//
// When the server took the report (its reply is "OK") and the entry names a replay file, the replay
// follows in a third request (UploadReplay), whose failure is only logged.
void SubmitScoreTo(IHttpClient* http, IApplication* app, const TOnlineSettings& settings,
                   const TScoreEntry& entry);
