/*
 * Connects Game's globals and the main form's host to the online helpers. LoadOnlineSettings runs
 * again on each call, so a changed ZARNIX_SCORE_SERVER takes effect at once.
 */
#include "game/shell/OnlineServices.hpp"

#include "engine/Core/Platform/UrlOpener.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/Online/ReplayUpload.hpp"
#include "game/shell/Online/ScoreSubmission.hpp"
#include "game/shell/TForm1.hpp"

void SubmitScore() {
    if (!Game.Form1)
        return;
    THost& host = Game.Form1->Host();
    // The replay was written at game over beside the settings file.
    const TScoreEntry entry{Game.PlayerName, Game.Score, Game.PlayerInfo, Game.Stage,
                            Game.Form1->Settings.Path().parent_path() / LastReplayFileName};
    // The replay path is never empty here, so an accepted report always leads to an upload
    // attempt; a missing file only produces a stderr note.
    SubmitScoreTo(host.Http, host.App, LoadOnlineSettings(), entry);
}

void OpenURL(const std::string& address) {
    if (!Game.Form1)
        return;
    // A host without a URL opener makes this do nothing.
    if (IUrlOpener* urls = Game.Form1->Host().Urls)
        (void)urls->Open(address);
}

void OpenWorldScores() {
    OpenURL(LoadOnlineSettings().WorldScoresUrl());
}

void OpenWebSite() {
    OpenURL(LoadOnlineSettings().WebSite);
}
