/*
 * Checks OnlineSettingsWith: a null or empty override keeps the build's server, web site and key,
 * a usable override replaces the server with its trailing slashes cut, and an unusable one falls
 * back to the built-in server.
 */
#include <gtest/gtest.h>

#include "game/shell/Online/OnlineBuildSettings.hpp"
#include "game/shell/Online/OnlineSettings.hpp"

TEST(OnlineSettings, BuildDefaultsWithoutOverride) {
    for (const char* none : {static_cast<const char*>(nullptr), ""}) {
        const TOnlineSettings s = OnlineSettingsWith(none);
        // rfind from position 0 can match only at the start, so this asks that the built-in server
        // begins with http.
        EXPECT_EQ(s.ScoreServer.rfind("http", 0), 0u);
        EXPECT_NE(s.ScoreServer.back(), '/');
        EXPECT_EQ(s.WebSite, OnlineBuild::WebSiteUrl);
        EXPECT_EQ(s.Key, OnlineBuild::ScoreKey);
    }
}

TEST(OnlineSettings, OverrideReplacesTheServer) {
    const TOnlineSettings s = OnlineSettingsWith("https://scores.example.org:8443/zarnix//");
    EXPECT_EQ(s.ScoreServer, "https://scores.example.org:8443/zarnix");
    EXPECT_EQ(s.WorldScoresUrl(),
              "https://scores.example.org:8443/zarnix/cgi/version.pl?prg=Zarnix&show&type=0");
}

TEST(OnlineSettings, UnusableOverrideIsIgnored) {
    const std::string builtIn = OnlineSettingsWith(nullptr).ScoreServer;
    for (const char* bad : {"ftp://x/", "127.0.0.1:8642", "http://a b/", "http://x/?q", "-http://x"})
        EXPECT_EQ(OnlineSettingsWith(bad).ScoreServer, builtIn) << bad;
}
