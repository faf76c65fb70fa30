#include "engine/VeltoScreen/TVeltoScreen.hpp"

#include <array>
#include <cassert>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/Core/Color.hpp"
#include "engine/Core/Platform/Application.hpp"
#include "engine/VeltoScreen/BlendModes.hpp"

namespace {

constexpr std::array<uint32_t, 16> kStandardRates = {56,  60,  70,  72,  75,  85,  90,  100,
                                                     120, 140, 144, 150, 160, 170, 200, 240};

uint32_t ModulateChannel(uint32_t vertex, uint32_t screen, int shift) {
    return ((((vertex >> shift) & 0xFFu) * ((screen >> shift) & 0xFFu)) >> 8) << shift;
}

}  // namespace

TVeltoScreen::TVeltoScreen(TComponent* owner, const TNotifyEvent& onCreate) : TComponent(owner) {
    m_color = ColorToD3D(-1);
    m_stream.resize(kStreamVertices);
    if (Host().App)
        m_window = &Host().App->MainWindow();
    m_previousWindow = m_window;
    m_graphics = Host().Graphics;
    if (!m_graphics)
        Fatal(kInitializeError);
    if (onCreate)
        onCreate();
}

TVeltoScreen::~TVeltoScreen() {
    ShowCursor(true);
    Finalize();
    if (OnDestroy)
        OnDestroy();
}

void TVeltoScreen::SetRed(uint8_t value) {
    m_red = value;
    m_color = MakeARGB(m_red, m_green, m_blue, m_alpha);
}

void TVeltoScreen::SetGreen(uint8_t value) {
    m_green = value;
    m_color = MakeARGB(m_red, m_green, m_blue, m_alpha);
}

void TVeltoScreen::SetBlue(uint8_t value) {
    m_blue = value;
    m_color = MakeARGB(m_red, m_green, m_blue, m_alpha);
}

void TVeltoScreen::SetAlpha(uint8_t value) {
    m_alpha = value;
    m_color = MakeARGB(m_red, m_green, m_blue, m_alpha);
}

void TVeltoScreen::SetBpp(int value) {
    m_bpp = (value == 32) ? 32 : 16;
}

void TVeltoScreen::SetFrequency(uint32_t hz) {
    m_frequency = 0;
    for (uint32_t rate : kStandardRates) {
        if (rate == hz)
            m_frequency = hz;
    }
}

void TVeltoScreen::SetWindow(IWindow* window) {
    if (m_window)
        m_previousWindow = m_window;
    m_window = window;
}

void TVeltoScreen::SetFiltering(bool linear) {
    m_linear = linear;
    if (m_device)
        m_device->SetFiltering(linear);
}

void TVeltoScreen::Clear(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
    // NOTE: the depth buffer needs no clearing: every quad lies at z = 0 and the test never rejects.
    if (m_device)
        m_device->Clear(MakeARGB(red, green, blue, alpha));
}

void TVeltoScreen::SetBlendMode(int mode) {
    if (mode == -1 || mode == m_blendMode)
        return;
    const TBlendPair pair = BlendModeFactors(mode);
    if (m_device) {
        m_device->SetSourceBlend(pair.Source);
        m_device->SetDestBlend(pair.Dest);
    }
    m_blendMode = mode;
}

void TVeltoScreen::SubmitVertices(TVertex* vertices, int count) {
    assert(count >= 0 && count <= kStreamVertices);
    const double angle = m_rotation * std::numbers::pi / 180.0;
    const double c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < count; ++i) {
        TVertex& v = vertices[i];
        const uint32_t d = v.Diffuse;
        v.Diffuse = ModulateChannel(d, m_color, 24) | ModulateChannel(d, m_color, 16) |
                    ModulateChannel(d, m_color, 8) | ModulateChannel(d, m_color, 0);
        const double dx = double(v.x) - m_centerX, dy = double(v.y) - m_centerY;
        const double x = m_offsetX + m_centerX + c * m_scaleX * dx - s * m_scaleY * dy;
        const double y = m_offsetY + m_centerY + s * m_scaleX * dx + c * m_scaleY * dy;
        v.x = static_cast<float>(x);
        v.y = static_cast<float>(y);
    }
    std::copy(vertices, vertices + count, m_stream.begin());
}

// Image lists come first, because the fonts, bitmap fonts and GUI beside them draw with their
// textures; the rest follow in the order they were created.
void TVeltoScreen::InitResources() {
    if (m_device)
        m_device->SetTexture(nullptr);
    // NOTE: the gamma ramp is the identity (entry i = i x 256), which every device starts with, so
    // there is nothing to load.
    if (!Owner())
        return;
    const std::vector<TComponent*> components = Owner()->Components();
    for (TComponent* c : components) {
        if (c->DeviceRole() == TDeviceRole::ImageList)
            c->DeviceInit();
    }
    for (TComponent* c : components) {
        switch (c->DeviceRole()) {
            case TDeviceRole::SystemFont:
            case TDeviceRole::BitmapFont:
            case TDeviceRole::GUI:
            case TDeviceRole::Input:
                c->DeviceInit();
                break;
            case TDeviceRole::None:
            case TDeviceRole::ImageList:
                break;
        }
    }
}

// Bitmap fonts and input keep their device objects across a reset.
void TVeltoScreen::ReleaseResources() {
    if (m_device)
        m_device->SetTexture(nullptr);
    if (!Owner())
        return;
    const std::vector<TComponent*> components = Owner()->Components();
    for (TDeviceRole role : {TDeviceRole::SystemFont, TDeviceRole::ImageList, TDeviceRole::GUI}) {
        for (TComponent* c : components) {
            if (c->DeviceRole() == role)
                c->DeviceRelease();
        }
    }
}

void TVeltoScreen::ShowCursor(bool show) {
    if (m_window)
        m_window->ShowSystemCursor(show);
}

void TVeltoScreen::Fatal(const std::string& text) {
    ShowCursor(true);
    IApplication* app = Host().App;
    if (app) {
        app->MessageBox(text, "Error", TMsgButtons::OKCancel);
        app->MessageBox("This application will now exit.", "Error", TMsgButtons::OKCancel);
        app->Halt(1);
    }
    // Without an application there is no one to show the text to and nothing that may end the
    // process: the error goes to whoever made the screen.
    throw std::runtime_error(text);
}
