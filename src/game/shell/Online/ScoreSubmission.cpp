#include "game/shell/Online/ScoreSubmission.hpp"

#include "engine/Core/Platform/Application.hpp"
#include "engine/Core/Platform/HttpClient.hpp"
#include "game/shell/Online/ReplayUpload.hpp"
#include "game/shell/Online/ScoreReport.hpp"

void SubmitScoreTo(IHttpClient* http, IApplication* app, const TOnlineSettings& settings,
                   const TScoreEntry& entry) {
    // The version line is the connection test and carries the token the report must echo; a failed
    // request leaves the reply empty.
    std::string reply;
    if (http) {
        THttpReply version = http->Get(settings.ScoreServer + "/cgi/version.pl?version&prg=Zarnix");
        if (version.Ok)
            reply = std::move(version.Body);
    }
    if (reply.compare(0, 2, "OK") != 0) {
        if (app)
            app->MessageBox(CantConnectMessage, "Error", TMsgButtons::OK, TMsgIcon::Information);
        return;
    }

    const std::string token = VersionLineToken(reply);
    const std::string report =
        EncodedScoreReport(entry.PlayerName, entry.Score, settings.Key, token, entry.PlayerInfo);
    // The server's answer to the report changes nothing for the player, nor does its failure.
    const THttpReply answer = http->Get(settings.ScoreServer + "/cgi/version.pl?hs&prg=Zarnix&inf=" + report);
    // A replay only makes sense for a stored report: the server ties it to the report's token.
    if (answer.Ok && answer.Body == "OK" && !entry.ReplayFile.empty())
        (void)UploadReplay(*http, settings, token, entry.Stage, entry.ReplayFile);
}
