/*
 * Builds the online settings by stripping trailing slashes from the build's score server. An
 * override from the environment replaces it only after IsWebAddress accepts it, and it gets the
 * same stripping. Because of this, paths such as "/cgi/version.pl" are appended to a base without
 * a trailing "/".
 */
#include "game/shell/Online/OnlineSettings.hpp"

#include <cstdio>
#include <cstdlib>

#include "game/shell/Online/OnlineBuildSettings.hpp"

namespace {

bool IsWebAddress(const std::string& url) {
    const bool scheme = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    // Characters that would break out of the address or the query the game appends.
    return scheme && url.find_first_of(" \t\r\n\"<>?#") == std::string::npos;
}

std::string WithoutTrailingSlashes(std::string url) {
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    return url;
}

}  // namespace

std::string TOnlineSettings::WorldScoresUrl() const {
    return ScoreServer + "/cgi/version.pl?prg=Zarnix&show&type=0";
}

TOnlineSettings OnlineSettingsWith(const char* serverOverride) {
    TOnlineSettings settings;
    settings.ScoreServer = WithoutTrailingSlashes(OnlineBuild::ScoreServerUrl);
    settings.WebSite = OnlineBuild::WebSiteUrl;
    settings.Key = OnlineBuild::ScoreKey;
    // An empty override is treated like no override, and it prints no note.
    if (serverOverride && *serverOverride) {
        const std::string server = serverOverride;
        if (IsWebAddress(server))
            settings.ScoreServer = WithoutTrailingSlashes(server);
        else
            std::fprintf(stderr,
                         "zarnix: ZARNIX_SCORE_SERVER is not an http:// or https:// address; ignored\n");
    }
    return settings;
}

TOnlineSettings LoadOnlineSettings() {
    return OnlineSettingsWith(std::getenv("ZARNIX_SCORE_SERVER"));
}
