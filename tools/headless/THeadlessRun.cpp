/*
 * Runs the game without a window on a stepped clock. Start builds the clock, the headless
 * application, a graphics back end, an in-memory audio device and fonts, hands them to the game
 * form and reseeds the generator. Each frame, StepFrame delivers that frame's scripted events and
 * the autopilot's key changes, then RunFrame advances the clock by one frame, steps the
 * application and mixes sound when recording. ReportFrame prints state lines and writes PNG
 * captures as the options and script ask. Run loops until the frame limit, a Quit event or
 * termination, then writes the replay and sound files and destroys the form.
 */
#include "THeadlessRun.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <typeinfo>

#include "TNoDrawGraphics.hpp"
#include "TSoundRecording.hpp"

#include "StageParametersLine.hpp"
#include "engine/Core/Platform/RenderDevice.hpp"
#include "engine/Core/Random.hpp"
#include "engine/Picture/PngCodec.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "game/enemies/StageSetup.hpp"
#include "game/enemies/TEnemySeries.hpp"
#include "game/enemies/TFortPula.hpp"
#include "game/player/TPlayer.hpp"
#include "game/player/TPlayerPula.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/TForm1.hpp"
#include "platform/audio/TMemoryAudioDevice.hpp"
#include "platform/fonts/TFreeTypeFontSystem.hpp"
#include "platform/headless/THeadlessApplication.hpp"
#include "platform/headless/TSteppedClock.hpp"
#include "platform/software/THeadlessGraphics.hpp"

namespace {
// One frame is Frequency()/120 clock ticks, and the sound recording mixes at the same rate, so
// audio and game time stay in step.
constexpr int kFramesPerSecond = 120;

// The C++ class of a sprite, as its source names it ("TPlayer").
std::string ClassName(const TSprite& sprite) {
    const char* mangled = typeid(sprite).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd string, hence std::free; on failure status is nonzero and
    // the mangled name is used as it is.
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}
}  // namespace

THeadlessRun::THeadlessRun(THeadlessOptions options) : m_options(std::move(options)) {}

THeadlessRun::~THeadlessRun() = default;

void THeadlessRun::Start() {
    m_clock = std::make_unique<TSteppedClock>();
    m_app = std::make_unique<THeadlessApplication>(*m_clock);
    // A caller-supplied MakeGraphics takes precedence over Render; with neither, TNoDrawGraphics
    // is used.
    if (m_options.MakeGraphics) {
        m_graphics = m_options.MakeGraphics();
    } else if (m_options.Render) {
        m_graphics = std::make_unique<THeadlessGraphics>();
    } else {
        m_graphics = std::make_unique<TNoDrawGraphics>();
    }
    // The sound recorder is attached to the concrete memory device before ownership moves into
    // m_audio, which the host then points at.
    auto audio = std::make_unique<TMemoryAudioDevice>();
    if (!m_options.SoundFile.empty())
        m_recording = std::make_unique<TSoundRecording>(*audio, kFramesPerSecond);
    m_audio = std::move(audio);
    m_fonts = std::make_unique<TFreeTypeFontSystem>(ZARNIX_FONTS_CONF);
    THost host;
    host.App = m_app.get();
    host.Clock = m_clock.get();
    host.Graphics = m_graphics.get();
    host.Audio = m_audio.get();
    host.Fonts = m_fonts.get();
    m_app->SetTitle("Zarnix");
    m_form = std::make_unique<TForm1>(host);
    if (!m_options.SettingsFile.empty())
        m_form->Settings = TSettingsStore(m_options.SettingsFile);
    m_form->DoCreate();
    m_form->UseClassicLook(m_options.Classic);
    // The form seeded the generator from the (stepped) clock; a run is reproduced from its own seed.
    RandomSeed(m_options.Seed);
    m_form->DoShow();
    m_frame = 0;
    // Without its own seed the pilot uses the run's seed, so one seed reproduces both the game and
    // the pilot's choices.
    if (m_options.Autopilot)
        m_autopilot = std::make_unique<TAutopilot>(m_options.AutopilotSeed.value_or(m_options.Seed));
    if (m_options.PlayStage > 0)
        StartPlayAt(m_options.PlayStage);
}

void THeadlessRun::StartPlayAt(int stage) {
    // The logo is skipped the way it ends, then the main menu's start button is pressed.
    m_form->LeaveState(TGameState::Logo);
    m_form->EnterState(TGameState::MainMenu);
    Game.Stage = stage;
    m_form->NewGame();
    SetupStagesBefore(stage);
    // These frames go through RunFrame only, so m_frame stays 0 and none of them is reported;
    // Start returns with the stage intro over.
    while (Game.GameState == TGameState::StageIntro && !m_app->Terminated())
        RunFrame();
}

void THeadlessRun::RunFrame() {
    // The clock moves before the application step, so the step sees one more frame of elapsed
    // time.
    m_clock->Advance(m_clock->Frequency() / kFramesPerSecond);
    m_app->Step();
    if (m_recording)
        m_recording->MixFrame();
}

void THeadlessRun::Deliver(const TScriptEvent& e) {
    using K = TScriptEvent::TKind;
    switch (e.Kind) {
        case K::KeyDown:
            m_app->PostKeyDown(e.A);
            break;
        case K::KeyUp:
            m_app->PostKeyUp(e.A);
            break;
        case K::Text:
            // Each byte is posted as its own character; unsigned char keeps bytes above 127 from
            // turning negative.
            for (unsigned char c : e.Text)
                m_app->PostChar(c);
            break;
        case K::MouseMove:
            m_app->PostMouseMove(e.A, e.B);
            break;
        case K::MouseDown:
            // Scripted mouse presses and releases always use the left button at (A, B).
            m_app->PostMouseButton(TMouseButton::Left, true, e.A, e.B);
            break;
        case K::MouseUp:
            m_app->PostMouseButton(TMouseButton::Left, false, e.A, e.B);
            break;
        // Capture, State and Quit are not input; ReportFrame acts on them for the same frame.
        default:
            break;
    }
}

int THeadlessRun::StepFrame() {
    // The counter rises first, so the first frame is 1 and frame 1's scripted events are posted
    // before the first RunFrame.
    ++m_frame;
    for (const TScriptEvent& e : m_options.Script.EventsAt(m_frame))
        Deliver(e);
    if (m_autopilot) {
        const bool playing = Game.GameState == TGameState::Play;
        // The pilot steers after the script's events, so its key changes are posted after any
        // scripted ones in the same frame.
        for (const TScriptEvent& e : m_autopilot->Steer(*m_form->VeltoSprite1, Game.Player, playing))
            Deliver(e);
    }
    RunFrame();
    return m_frame;
}

// Empty when there is no render device or the back buffer cannot be read.
std::vector<uint32_t> THeadlessRun::Picture() const {
    std::vector<uint32_t> pixels;
    if (IRenderDevice* device = m_form->VeltoScreen1->Device()) {
        if (!device->ReadBackBuffer(pixels))
            pixels.clear();
    }
    return pixels;
}

bool THeadlessRun::WriteCapture(const std::filesystem::path& file) const {
    IRenderDevice* device = m_form->VeltoScreen1->Device();
    if (!device)
        return false;
    TPixelImage image;
    image.Width = device->BackBufferWidth();
    image.Height = device->BackBufferHeight();
    if (!device->ReadBackBuffer(image.Pixels))
        return false;
    // A window shows the back buffer's colours and ignores its alpha; so does the capture.
    for (uint32_t& pixel : image.Pixels)
        pixel |= 0xFF000000u;
    std::vector<uint8_t> png = EncodePng(image);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // The stream's state after writing is the result, so a file that cannot be opened also returns
    // false.
    return static_cast<bool>(out);
}

std::string THeadlessRun::StateLine() const {
    std::ostringstream line;
    // GameState is printed as its enum's integer value.
    line << "frame=" << m_frame << " GameState=" << static_cast<int>(Game.GameState)
         << " StateTicks=" << Game.StateTicks << " Score=" << Game.Score << " Lives=" << Game.Lives
         << " Stage=" << Game.Stage << " Sprites=" << m_form->VeltoSprite1->Count();
    if (const TPlayer* ship = Game.Player) {
        line << " X=" << ship->X() << " Y=" << ship->Y() << " Health=" << ship->Health
             << " WeaponLevel=" << Game.WeaponLevel << " ShieldOn=" << Game.ShieldOn
             << " TravelX=" << ship->TravelX << " ScrollDX=" << ship->ScrollDX
             << " Distance=" << ship->Distance;
    }
    if (const TEnemySeries* series = m_form->Series)
        line << " ShipCount=" << series->ShipCount;
    // The stage's parameters, once its set-up has written them.
    const TGameState state = Game.GameState;
    if (Game.Player && state != TGameState::StageIntro)
        line << ' ' << StageParametersLine();
    if (m_options.Detail && Game.Player)
        line << ' ' << DetailLine();
    // Dead sprites are counted here too; std::map sorts the names, giving a fixed order such as
    // Classes=TEnemyShip:3,TPlayer:1.
    std::map<std::string, int> classes;
    for (const TSprite* sprite : m_form->VeltoSprite1->SpriteList())
        ++classes[ClassName(*sprite)];
    line << " Classes=";
    const char* separator = "";
    for (const auto& [name, count] : classes) {
        line << separator << name << ':' << count;
        separator = ",";
    }
    return line.str();
}

std::string THeadlessRun::DetailLine() const {
    const TPlayer* ship = Game.Player;
    if (!ship)
        return {};
    // Only live sprites count, keyed by bullet kind; each map prints in ascending key order as
    // kind:count pairs, or as empty text when there are none.
    std::map<int, int> playerBullets, enemyBullets;
    for (const TSprite* sprite : m_form->VeltoSprite1->SpriteList()) {
        if (sprite->Dead())
            continue;
        if (const auto* bullet = dynamic_cast<const TPlayerPula*>(sprite))
            ++playerBullets[bullet->Kind];
        if (const auto* bullet = dynamic_cast<const TFortPula*>(sprite))
            ++enemyBullets[bullet->BulletType];
    }
    auto counts = [](const std::map<int, int>& byKind) {
        std::string text;
        for (const auto& [kind, count] : byKind)
            text += (text.empty() ? "" : ",") + std::to_string(kind) + ':' + std::to_string(count);
        return text;
    };
    std::ostringstream line;
    line << "WeaponTime=" << ship->WeaponTime << " ShieldTime=" << Game.ShieldTime
         << " Blinking=" << Game.Blinking << " BlinkFrames=" << ship->BlinkFrames
         << " FireCooldown=" << Game.FireCooldown << " FireSide=" << Game.FireSide
         << " PlayerBullets=" << counts(playerBullets) << " EnemyBullets=" << counts(enemyBullets);
    return line.str();
}

void THeadlessRun::ReportFrame(std::ostream& out, int frame, int& exitCode) {
    auto listed = [](const std::vector<int>& frames, int number) {
        return std::find(frames.begin(), frames.end(), number) != frames.end();
    };
    bool capture = listed(m_options.CaptureFrames, frame);
    // A frame is reported if StateFrames lists it or StateEvery divides it; with StateEvery=30
    // that is frames 30, 60, 90 and so on.
    bool state = listed(m_options.StateFrames, frame) ||
                 (m_options.StateEvery > 0 && frame % m_options.StateEvery == 0);
    for (const TScriptEvent& e : m_options.Script.EventsAt(frame)) {
        capture |= e.Kind == TScriptEvent::TKind::Capture;
        state |= e.Kind == TScriptEvent::TKind::State;
        // Quit only sets m_quit; Run's loop stops before the next frame, after this frame's state
        // and capture are done.
        m_quit |= e.Kind == TScriptEvent::TKind::Quit;
    }
    if (state)
        out << StateLine() << '\n';
    if (capture) {
        auto file = m_options.OutDir / ("capture-" + std::to_string(frame) + ".png");
        if (WriteCapture(file)) {
            out << "capture " << file.string() << '\n';
        } else {
            out << "capture of frame " << frame << " failed\n";
            // A failed capture sets the exit code to 1, but the run goes on.
            exitCode = 1;
        }
    }
}

int THeadlessRun::Run(std::ostream& out) {
    // A replay run takes its own path, bounded by the replay rather than by Frames.
    if (m_options.Replay)
        return RunReplay(out);
    Start();
    std::filesystem::create_directories(m_options.OutDir);
    int exitCode = 0;
    while (m_frame < m_options.Frames && !m_quit && !m_app->Terminated())
        ReportFrame(out, StepFrame(), exitCode);
    // Both files are written before DoDestroy, while the form and its recording still exist;
    // either failure only sets the exit code to 1.
    if (!m_options.RecordFile.empty() && !WriteRecording(out))
        exitCode = 1;
    if (m_recording && !m_recording->Write(m_options.SoundFile)) {
        out << "cannot write " << m_options.SoundFile.string() << '\n';
        exitCode = 1;
    }
    m_form->DoDestroy();
    return exitCode;
}
