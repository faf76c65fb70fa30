#include "game/shell/TForm1.hpp"

#include <iostream>

#include "engine/Core/Platform/Application.hpp"
#include "engine/Core/Platform/Clock.hpp"
#include "engine/Core/Random.hpp"
#include "engine/Core/VirtualKeys.hpp"
#include "engine/VeltoBitmapFont/TVeltoBitmapFont.hpp"
#include "engine/VeltoFont/TVeltoFont.hpp"
#include "engine/VeltoGUI/TVeltoGUI.hpp"
#include "engine/VeltoImageList/TVeltoImageList.hpp"
#include "engine/VeltoInput/TVeltoInput.hpp"
#include "engine/VeltoMusic/TVeltoMusic.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "engine/VeltoSound3D/TModListCollection.hpp"
#include "engine/VeltoSound3D/TVeltoSound3D.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "engine/VeltoTimer/TVeltoTimer.hpp"
#include "game/feedback/PlayCues.hpp"
#include "game/feedback/TPlayFeedback.hpp"
#include "game/replay/TGameRecording.hpp"
#include "game/shell/FormAudioLists.hpp"
#include "game/shell/FormInputSettings.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/HighScoreTable.hpp"
#include "game/shell/SettingsFile.hpp"

TForm1::TForm1(const THost& host) : TComponent(nullptr) {
    SetHost(host);
    Game = TGameGlobals{};
    Game.Form1 = this;

    VeltoScreen1 = std::make_unique<TVeltoScreen>(this);
    VeltoScreen1->SetWidth(800);
    VeltoScreen1->SetHeight(600);
    VeltoScreen1->SetPool(TPoolType::plManaged);
    VeltoScreen1->SetCenterX(400);
    VeltoScreen1->SetCenterY(300);
    VeltoScreen1->SetShowMouseCursor(false);
    VeltoScreen1->SetBackBufferAccess(false);
    VeltoScreen1->SetBBCount(0);

    VeltoImageList1 = std::make_unique<TVeltoImageList>(this);
    VeltoImageList1->SetVeltoScreen(VeltoScreen1.get());

    VeltoFont1 = std::make_unique<TVeltoFont>(this);
    VeltoFont1->SetVeltoScreen(VeltoScreen1.get());

    VeltoTimer1 = std::make_unique<TVeltoTimer>(this);
    VeltoTimer1->SetOnTimer([this](TVeltoTimer&) { VeltoTimer1Timer(); });

    VeltoSprite1 = std::make_unique<TVeltoSprite>(this);

    VeltoGUI1 = std::make_unique<TVeltoGUI>(this);
    VeltoGUI1->SetVeltoScreen(VeltoScreen1.get());

    VeltoBitmapFont1 = std::make_unique<TVeltoBitmapFont>(this);
    VeltoBitmapFont1->SetVeltoScreen(VeltoScreen1.get());
    VeltoBitmapFont1->SetVeltoImageList(VeltoImageList1.get());
    VeltoBitmapFont1->SetVeltoImageIndex(0);
    VeltoBitmapFont1->SetLineSpace(10);
    VeltoBitmapFont1->SetSpacing(0);
    VeltoBitmapFont1->SetPositionMode(TPositionMode::pmTopLeft);
    VeltoGUI1->SetVeltoBitmapFont(VeltoBitmapFont1.get());

    VeltoMusic1 = std::make_unique<TVeltoMusic>(this);
    FillFormSongs(*VeltoMusic1);

    GameTimer = std::make_unique<TVeltoTimer>(this);
    GameTimer->SetOnTimer([this](TVeltoTimer&) {
        const TRecordedStep step(*Recording);
        GameTimerTimer();
    });

    AnimTimer = std::make_unique<TVeltoTimer>(this);
    AnimTimer->SetOnTimer([](TVeltoTimer&) {});

    Sound3D = std::make_unique<TVeltoSound3D>(this);
    FillFormAudio(*Sound3D);

    VeltoFont2 = std::make_unique<TVeltoFont>(this);
    VeltoFont2->SetVeltoScreen(VeltoScreen1.get());

    VeltoInput1 = std::make_unique<TVeltoInput>(this);
    ApplyInputSettings(*VeltoInput1);

    Feedback = std::make_unique<TPlayFeedback>();
    PopupFont = std::make_unique<TVeltoFont>(this);
    PopupFont->SetVeltoScreen(VeltoScreen1.get());
    ListenToCues(Feedback.get());

    ConnectWindow();
    Recording = std::make_unique<TGameRecording>(host.App->MainWindow());
}

TForm1::~TForm1() {
    // The sprites go before the image list whose pictures they show, and every component before the
    // screen that owns the device.
    ListenToCues(nullptr);
    Recording.reset();
    PopupFont.reset();
    VeltoInput1.reset();
    VeltoFont2.reset();
    Sound3D.reset();
    AnimTimer.reset();
    GameTimer.reset();
    VeltoMusic1.reset();
    VeltoBitmapFont1.reset();
    VeltoGUI1.reset();
    VeltoSprite1.reset();
    VeltoTimer1.reset();
    VeltoFont1.reset();
    VeltoImageList1.reset();
    VeltoScreen1.reset();
    if (Game.Form1 == this)
        Game.Form1 = nullptr;
}

void TForm1::ConnectWindow() {
    TWindowEvents events;
    events.KeyDown = [this](int vk) { FormKeyDown(vk); };
    events.KeyUp = [this](int vk) { FormKeyUp(vk); };
    IApplication* app = Host().App;
    events.CloseRequest = [app] { app->Terminate(); };
    app->MainWindow().SetEvents(std::move(events));
    app->MainWindow().SetCaption("Zarnix");
    // Switching to another window during play pauses it the way Escape does, so alt-tab never
    // costs a life. Menus go on as they are.
    app->MainWindow().AddMessageHook([](const TWindowMessage& message) {
        if (message.Kind == TWindowMessage::TKind::Activate && !message.Active &&
            Game.GameState == TGameState::Play)
            Game.KeyPressed[VK::Escape] = true;
        return false;
    });
}

// Start-up, in the order the game has always done it; steps for components that the game does not
// have yet are left out.
void TForm1::FormCreate() {
    RandomSeed(static_cast<uint64_t>(Host().Clock->Ticks()));
    // Settings and high scores start from their defaults; the settings file may change them below.
    Game.FullScreen = false;
    Game.FullScreenApplied = false;
    Game.MusicOn = true;
    Game.SoundOn = true;
    Game.PlayerInfo.clear();
    ResetHighScores();
    Game.KeyPressed.fill(false);
    // The menu pictures.
    VeltoImageList1->ImageList().LoadFromFile("Data\\data.oil");
    // The GUI takes the window's mouse and keys before the form does.
    VeltoGUI1->Hook();
    // The screen takes the form's window and client size and makes its device.
    IWindow& window = Host().App->MainWindow();
    VeltoScreen1->SetWindow(&window);
    VeltoScreen1->SetWidth(window.ClientWidth());
    VeltoScreen1->SetHeight(window.ClientHeight());
    VeltoScreen1->Initialize();
    VeltoImageList1->InitTextures();
    Game.CometsReleased = 0;
    Game.Score = 0;
    Game.Stage = 3;
    VeltoFont1->SetFont("verdana", 10, 0);
    VeltoFont1->SetColor(0xFFFFFFFF);
    // Point sampling: the art is drawn for whole pixels.
    VeltoScreen1->SetFiltering(false);
    // The settings file; it may switch to full screen at once.
    LoadConfig();
    // The face the stage captions are drawn in.
    VeltoFont1->SetFont("Friday13", 30, 0);
    VeltoFont1->Red = 255;
    VeltoFont1->Green = 255;
    VeltoFont1->Blue = 255;
    Game.StateTicks = 0;
    Game.Island.Active = false;
    Sound3D->CreateAudioPaths();
}

void TForm1::FormShow() {
    VeltoTimer1->SetEnabled(true);
    PlayMusic("menumusic");
    if (!Game.MusicOn)
        StopMusic("menumusic");
    EnterState(TGameState::Logo);
}

void TForm1::FormDestroy() {
    // Every way out ends here: Exit, the exit question, the window's close button, SIGTERM and SIGINT.
    SaveSettingChanges(true);
    // Playing first loads a module that was never loaded, so every one is unloaded the same way.
    for (const char* name : {"losemusic", "gamemusic", "menumusic"}) {
        PlayMusic(name);
        if (TModListItem* module = Sound3D->ModList().Find(name))
            module->Unload();
    }
    VeltoMusic1.reset();
}

namespace {

void Guarded(IApplication& app, void (TForm1::*handler)(), TForm1& form) {
    try {
        (form.*handler)();
    } catch (const std::exception& error) {
        app.HandleException(error);
    }
}

}  // namespace

void TForm1::DoCreate() {
    Guarded(*Host().App, &TForm1::FormCreate, *this);
}
void TForm1::DoShow() {
    Guarded(*Host().App, &TForm1::FormShow, *this);
}
void TForm1::DoDestroy() {
    Guarded(*Host().App, &TForm1::FormDestroy, *this);
}

void TForm1::PlayMusic(const std::string& name) {
    TModListItem* module = Sound3D->ModList().Find(name);
    if (!module || AudioSilenced(module->FileName))
        return;
    try {
        module->Play();
    } catch (const std::exception& error) {
        ReportAudioFailure(module->FileName, error);
    }
}

void TForm1::StopMusic(const std::string& name) {
    if (TModListItem* module = Sound3D->ModList().Find(name))
        module->Stop();
}

void TForm1::ReportAudioFailure(const std::string& fileName, const std::exception& error) {
    if (!m_silencedAudio.insert(fileName).second)
        return;
    std::cerr << "Zarnix: " << error.what() << " (" << fileName << " plays as silence)\n";
    Host().App->HandleException(error);
}

void TForm1::FormKeyDown(int key) {
    if (key >= 0 && key < VK::TableSize)
        Game.KeyHeld[static_cast<size_t>(key)] = true;
}

void TForm1::FormKeyUp(int key) {
    if (key < 0 || key >= VK::TableSize)
        return;
    Game.KeyPressed[static_cast<size_t>(key)] = true;
    Game.KeyHeld[static_cast<size_t>(key)] = false;
}

void TForm1::DrawEngineFrame() {
    VeltoScreen1->Clear(0, 0, 0, 0);
    VeltoScreen1->BeginScene();
    VeltoSprite1->DrawAll();
    VeltoScreen1->EndScene();
}

void TForm1::KillAllSprites() {
    for (int i = 0; i < VeltoSprite1->Count(); ++i)
        VeltoSprite1->Items(i)->Kill();
}
