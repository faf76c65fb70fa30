#include "game/shell/TForm1.hpp"

#include "engine/Core/Platform/Application.hpp"
#include "engine/Core/Platform/Clock.hpp"
#include "engine/Core/Random.hpp"
#include "engine/VeltoImageList/TVeltoImageList.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"
#include "engine/VeltoTimer/TVeltoTimer.hpp"
#include "game/shell/GameGlobals.hpp"

TForm1::TForm1(const THost& host) : TComponent(nullptr) {
    SetHost(host);
    Form1 = this;
    ResetGameGlobals();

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

    VeltoTimer1 = std::make_unique<TVeltoTimer>(this);
    VeltoTimer1->SetOnTimer([this](TVeltoTimer&) { VeltoTimer1Timer(); });

    VeltoSprite1 = std::make_unique<TVeltoSprite>(this);

    GameTimer = std::make_unique<TVeltoTimer>(this);
    GameTimer->SetOnTimer([this](TVeltoTimer&) { GameTimerTimer(); });

    AnimTimer = std::make_unique<TVeltoTimer>(this);
    AnimTimer->SetOnTimer([](TVeltoTimer&) {});

    ConnectWindow();
}

TForm1::~TForm1() {
    // The sprites go before the image list whose pictures they show, and every component before the
    // screen that owns the device.
    VeltoSprite1.reset();
    AnimTimer.reset();
    GameTimer.reset();
    VeltoTimer1.reset();
    VeltoImageList1.reset();
    VeltoScreen1.reset();
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::ConnectWindow() {
    TWindowEvents events;
    events.KeyDown = [this](int vk) { FormKeyDown(vk); };
    events.KeyUp = [this](int vk) { FormKeyUp(vk); };
    IApplication* app = Host().App;
    events.CloseRequest = [app] { app->Terminate(); };
    app->MainWindow().SetEvents(std::move(events));
    app->MainWindow().SetCaption("Zarnix");
}

// Start-up, in the order the game has always done it; steps for components that the game does not
// have yet are left out.
void TForm1::FormCreate() {
    // 1. Seed the random generator from the clock.
    RandomSeed(static_cast<uint64_t>(Host().Clock->Ticks()));
    // 2. and 3. Settings and high scores start from their defaults.
    FullScreen = false;
    FullScreenApplied = false;
    MusicOn = true;
    SoundOn = true;
    PlayerInfo.clear();
    for (int i = 1; i <= 10; ++i) {
        HighScores[static_cast<size_t>(i - 1)] = {std::to_string(i), "Anonymous", std::to_string(1100 - 100 * i)};
    }
    // 4.
    KeyPressed.fill(false);
    // 5. The menu pictures.
    VeltoImageList1->ImageList().LoadFromFile("Data\\data.oil");
    // 7. The screen takes the form's window and client size and makes its device.
    IWindow& window = Host().App->MainWindow();
    VeltoScreen1->SetWindow(&window);
    VeltoScreen1->SetWidth(window.ClientWidth());
    VeltoScreen1->SetHeight(window.ClientHeight());
    VeltoScreen1->Initialize();
    // 8.
    VeltoImageList1->InitTextures();
    // 9.
    CometsReleased = 0;
    Score = 0;
    Stage = 3;
    // 11. Point sampling.
    VeltoScreen1->SetFiltering(false);
    // 14.
    StateTicks = 0;
    Island.Active = false;
}

void TForm1::FormShow() {
    VeltoTimer1->SetEnabled(true);
    EnterState(2);
}

void TForm1::FormDestroy() {}

void TForm1::FormKeyDown(int key) {
    if (key >= 0 && key < VK::TableSize) KeyHeld[static_cast<size_t>(key)] = true;
}

void TForm1::FormKeyUp(int key) {
    if (key < 0 || key >= VK::TableSize) return;
    KeyPressed[static_cast<size_t>(key)] = true;
    KeyHeld[static_cast<size_t>(key)] = false;
}

void TForm1::DrawEngineFrame() {
    VeltoScreen1->Clear(0, 0, 0, 0);
    VeltoScreen1->BeginScene();
    VeltoSprite1->DrawAll();
    VeltoScreen1->EndScene();
}

void TForm1::KillAllSprites() {
    for (int i = 0; i < VeltoSprite1->Count(); ++i) VeltoSprite1->Items(i)->Kill();
}
