#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/shell/Online/OnlineSettings.hpp"

class IHttpClient;

// The replay of a reported game, sent to the score server after the report, so that the server can
// replay the game and mark the score verified. The report's token names the score the replay belongs
// to: only the game that sent the report knows it, and the server takes one replay per report.

// The replay the game writes at game over, in the settings folder.
inline constexpr const char* LastReplayFileName = "last-game.zreplay";
// Larger replays are not sent (the server refuses them too).
inline constexpr std::size_t MaxReplayUploadBytes = 4 * 1024 * 1024;

// Where the replay of the report carrying token goes: "<server>/replay?token=<token>&stage=<stage>".
std::string ReplayUploadUrl(const TOnlineSettings& settings, std::string_view token, int stage);

// Sends file's bytes in one POST to ReplayUploadUrl. Returns whether the server took them. Sends
// nothing when the file is missing, empty, unreadable or larger than MaxReplayUploadBytes, or when
// token is not 1..64 letters and digits (it goes into the address as it is). Every failure is one line
// on standard error and nothing else: the player is not told. Blocks for the client's time-outs.
bool UploadReplay(IHttpClient& http, const TOnlineSettings& settings, std::string_view token, int stage,
                  const std::filesystem::path& file);
