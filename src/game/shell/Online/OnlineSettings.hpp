#pragma once

#include <string>

// Where the game's online services go. Defaults come from the build (OnlineBuildSettings); the player
// can point the game at another score server with the environment variable ZARNIX_SCORE_SERVER
// (an http:// or https:// base URL; anything else is ignored with a note on standard error).
struct TOnlineSettings {
    // Base URL without a trailing "/"; the fixed paths are appended to it.
    std::string ScoreServer;
    std::string WebSite;
    char Key = 0;

    // The world high-score page on ScoreServer.
    std::string WorldScoresUrl() const;
};

// Build defaults with the environment's override applied; read afresh at every call.
TOnlineSettings LoadOnlineSettings();
// As above with the override given explicitly (nullptr = none): the testable core.
TOnlineSettings OnlineSettingsWith(const char* serverOverride);
