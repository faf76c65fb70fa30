// The headless driver's replays: writing the game's recording, and playing a replay back as the
// score server's verifier does (see RunReplay in THeadlessRun.hpp for the contract of its last line).
#include <algorithm>
#include <string>

#include "THeadlessRun.hpp"
#include "game/replay/TGameRecording.hpp"
#include "game/replay/TReplayPlayback.hpp"
#include "game/replay/file/ReplayFile.hpp"
#include "game/shell/ReplaceFile.hpp"
#include "game/shell/TForm1.hpp"
#include "platform/headless/THeadlessApplication.hpp"

bool THeadlessRun::WriteRecording(std::ostream& out) {
    TGameRecording& recording = *m_form->Recording;
    if (recording.Active())
        recording.Finish(TReplayEndKind::Stopped);
    if (!recording.LastReplay()) {
        out << "no game to write to " << m_options.RecordFile.string() << '\n';
        return false;
    }
    std::string error;
    if (!ReplaceFile(m_options.RecordFile, EncodeReplay(*recording.LastReplay()), error)) {
        out << "cannot write " << m_options.RecordFile.string() << ": " << error << '\n';
        return false;
    }
    out << "replay " << m_options.RecordFile.string() << '\n';
    return true;
}

int THeadlessRun::RunReplay(std::ostream& out) {
    // Only the replay's messages reach the game.
    m_options.Script = {};
    m_options.Autopilot = false;
    m_options.PlayStage = 0;
    Start();
    std::filesystem::create_directories(m_options.OutDir);
    const TReplay& replay = *m_options.Replay;
    TReplayPlayback playback(*m_form, replay);
    playback.StartGame();
    const TGameRecording& recording = *m_form->Recording;
    int captureFailed = 0;
    // The stepped clock gives the game timer a step every turn; the bound only keeps a timer that
    // stopped stepping from turning the loop for ever.
    const uint64_t maxTurns = replay.End.Steps * 2 + 1000;
    for (uint64_t turn = 0; !playback.Done() && !m_app->Terminated() && turn < maxTurns; ++turn) {
        playback.DeliverDue();
        const uint64_t before = recording.Steps();
        RunFrame();
        if (recording.Steps() > before) {
            m_frame = static_cast<int>(std::min<uint64_t>(recording.Steps(), INT32_MAX));
            ReportFrame(out, m_frame, captureFailed);
        }
    }
    const TReplayEnd result = playback.Result();
    const bool same = playback.Same();
    out << "replay: score=" << result.Score << " stage=" << result.Stage << " steps=" << result.Steps
        << " verdict=" << (same ? "same" : "different") << std::endl;
    m_form->DoDestroy();
    return same ? 0 : 1;
}
