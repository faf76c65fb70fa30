#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "TAutopilot.hpp"
#include "TInputScript.hpp"
#include "game/replay/file/TReplay.hpp"

class TForm1;
class TSteppedClock;
class TSoundRecording;
class THeadlessApplication;
class IGraphics;
class IAudioDevice;
class IFontSystem;

struct THeadlessOptions {
    uint64_t Seed = 1;
    int Frames = 600;
    // Frames whose picture is written as capture-<frame>.png into OutDir.
    std::vector<int> CaptureFrames;
    // Print a state line every N frames (0: only where asked).
    int StateEvery = 0;
    std::vector<int> StateFrames;
    std::filesystem::path OutDir = ".";
    TInputScript Script;
    // False runs the frames without drawing them (captures are black): for long logic runs.
    bool Render = true;
    // A stage number starts a game at that stage after start-up: the logo is skipped, the main
    // menu's start button pressed with Stage set, the set-ups of the stages before it run (so the
    // values carried from stage to stage are those of a game played there), and the stage's intro
    // run to its end (those frames are not counted). 0 leaves the game at its logo.
    int PlayStage = 0;
    // Lets TAutopilot press the ship's keys in every play frame, after the script's events, with
    // its own seed (by default the game's).
    bool Autopilot = false;
    std::optional<uint64_t> AutopilotSeed;
    // Makes the graphics instead of the software (or, without Render, the drawing-free) backend:
    // for measuring the game on another render device. The screen asks it for a hardware device
    // first and falls back to software.
    std::function<std::unique_ptr<IGraphics>()> MakeGraphics;
    // The settings file the game reads and writes, as the game's own "Config.cfg" in the current
    // folder unless set.
    std::filesystem::path SettingsFile;
    // State lines also show what the ship's rules keep between frames (DetailLine).
    bool Detail = false;
    // The classic look: no hit, loss, points or prize cues over play (the rules run the same).
    bool Classic = false;
    // When set, the game's sound is mixed frame by frame (intro frames of PlayStage included) and
    // written to this wave file at the end of Run (TSoundRecording).
    std::filesystem::path SoundFile;
    // When set, the game's replay is written to this file at the end of Run: the last game that
    // ended, else the game running then, stopped there.
    std::filesystem::path RecordFile;
    // When set, Run plays this replay instead of the frames, script and autopilot (RunReplay).
    std::optional<TReplay> Replay;
};

// Runs the real game — the same main form, frame handlers and states — on the software render device
// with no window, a stepped clock (one frame per step, 1/120 s), a fixed random seed, an in-memory
// audio device (mixed only when asked, so nothing depends on real time) and the game's fonts. The
// game reads its files relative to the current directory, as always.
class THeadlessRun {
public:
    explicit THeadlessRun(THeadlessOptions options);
    ~THeadlessRun();

    // Creates the form and runs FormCreate and FormShow (frame 0 has not run yet), then starts play
    // when the options ask for it (frame 0 is then the intro's last).
    void Start();
    // Delivers the script's events (then the autopilot's) for the next frame, advances the clock by 1/120 s
    // and runs one turn of the message loop, which produces the frame. Returns the frame number just run (1,
    // 2 ...).
    int StepFrame();
    // Start, then every frame up to Options.Frames (or a quit event) with captures and state lines;
    // ends with FormDestroy. Returns the process exit code.
    int Run(std::ostream& out);
    // Plays Options.Replay: start-up, the recorded game started as the recording did, its messages
    // delivered at their steps and nothing else, until the game ends or reaches the recorded step
    // count; frame numbers of captures and state lines count the game's steps. Ends with the line
    // "replay: score=<S> stage=<N> steps=<F> verdict=<same|different>" and returns 0 for same, 1
    // for different.
    int RunReplay(std::ostream& out);

    TForm1& Form() { return *m_form; }
    THeadlessApplication& App() { return *m_app; }
    int Frame() const { return m_frame; }
    // The pilot, while Options.Autopilot is on and the run has started; otherwise nullptr.
    const TAutopilot* Autopilot() const { return m_autopilot.get(); }
    // The last frame's picture as 0xAARRGGBB words, 800 x 600.
    std::vector<uint32_t> Picture() const;
    // One line: frame, GameState, StateTicks, Score, Lives, Stage and the number of sprites; while a
    // ship exists its X, Y, Health, WeaponLevel, ShieldOn, TravelX, ScrollDX and Distance; while a
    // stage's enemy series exists its ShipCount; once play has started the stage's parameters
    // (StageParametersLine); last the sprites per class as
    // "Classes=TMore:6,TPlayer:1,..." (class names in alphabetical order).
    std::string StateLine() const;
    // The ship's timers and counters and the bullets in flight: "WeaponTime=... ShieldTime=...
    // Blinking=... BlinkFrames=... FireCooldown=... FireSide=... PlayerBullets=1:2,3:1
    // EnemyBullets=0:4" (bullet kinds in ascending order; none gives an empty list). Empty before
    // a ship exists.
    std::string DetailLine() const;
    [[nodiscard]] bool WriteCapture(const std::filesystem::path& file) const;

private:
    void StartPlayAt(int stage);
    // Advances the clock by one frame and runs one turn of the message loop.
    void RunFrame();
    // Hands one key or mouse event to the application as its platform layer would.
    void Deliver(const TScriptEvent& e);
    // The captures and state lines asked for this frame (by number or by the script's events);
    // a failed capture sets exitCode to 1.
    void ReportFrame(std::ostream& out, int frame, int& exitCode);
    // Writes Options.RecordFile; false (said on out) when there is nothing to write or it fails.
    bool WriteRecording(std::ostream& out);

    THeadlessOptions m_options;
    std::unique_ptr<TSteppedClock> m_clock;
    std::unique_ptr<THeadlessApplication> m_app;
    std::unique_ptr<IGraphics> m_graphics;
    std::unique_ptr<IAudioDevice> m_audio;
    std::unique_ptr<IFontSystem> m_fonts;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<TAutopilot> m_autopilot;
    std::unique_ptr<TSoundRecording> m_recording;
    int m_frame = 0;
    bool m_quit = false;
};
