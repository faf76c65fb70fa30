// The device's life: creation, frames, reset, full-screen switch, release.
#include <array>
#include <fstream>

#include "engine/Core/Platform/Application.hpp"
#include "engine/Picture/PngCodec.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"

namespace {

struct TMode {
    int Width, Height;
};
constexpr std::array<TMode, 7> kStandardModes = {
    {{800, 600}, {640, 400}, {640, 480}, {1024, 768}, {320, 200}, {320, 240}, {1280, 1024}}};

TDeviceType DeviceTypeFor(TRenderMode mode) {
    switch (mode) {
        case TRenderMode::rmHardware:
            return TDeviceType::Hardware;
        case TRenderMode::rmReference:
            return TDeviceType::Reference;
        case TRenderMode::rmSoftware:
            return TDeviceType::Software;
    }
    return TDeviceType::Hardware;
}

}  // namespace

void TVeltoScreen::Initialize() {
    if (!m_graphics)
        Fatal(kInitializeError);
    if (!m_window && Host().App)
        m_window = &Host().App->MainWindow();
    // NOTE: the window's place and size need no saving: the device's reset puts the window back.
    CreateDevice();
    ShowCursor(m_showMouseCursor);
    m_frameAllowed = true;
}

// Presentation parameters for the current settings; a full-screen size that is not a standard
// mode beeps and falls back to 800 x 600, and BBCount is raised to 1.
TPresentParams TVeltoScreen::BuildPresentParams() {
    TPresentParams params;
    params.LockableBackBuffer = m_backBufferAccess;
    params.Windowed = !m_fullScreen;
    params.DepthBuffer = m_zBuffer;
    params.Width = m_width;
    params.Height = m_height;
    if (m_fullScreen) {
        bool standard = false;
        for (const TMode& mode : kStandardModes)
            standard = standard || (mode.Width == m_width && mode.Height == m_height);
        if (!standard) {
            if (m_graphics)
                m_graphics->Beep();
            params.Width = 800;
            params.Height = 600;
        }
        params.BitsPerPixel = m_bpp;
        if (m_bbCount < 1)
            m_bbCount = 1;
        params.BackBufferCount = m_bbCount;
        params.VSync = m_vsync;
        params.RefreshRate = static_cast<int>(m_frequency);
    }
    return params;
}

// The steps of device creation, in order.
void TVeltoScreen::CreateDevice() {
    // Release any existing device.
    m_device.reset();
    // Presentation parameters.
    const TPresentParams params = BuildPresentParams();
    // The device asked for; a hardware request that fails is retried once in software.
    m_device = m_graphics->CreateDevice(DeviceTypeFor(m_renderMode), m_window, params);
    if (!m_device && m_renderMode == TRenderMode::rmHardware) {
        m_renderMode = TRenderMode::rmSoftware;
        m_device = m_graphics->CreateDevice(TDeviceType::Software, m_window, params);
    }
    if (!m_device) {
        m_graphics = nullptr;
        Fatal(kNoDeviceError);
    }
    // Our devices have no capability query that can fail.
    m_deviceMade = true;
    m_frameAllowed = true;
    m_resetPending = false;
    // Default states.
    ApplyDefaultStates();
    // The vertex stream lives with the screen (kStreamVertices, see Stream()).
    // Device objects of the siblings, then the event.
    InitResources();
    if (OnInit)
        OnInit();
}

void TVeltoScreen::ApplyDefaultStates() {
    m_device->SetSourceBlend(TBlendFactor::SrcAlpha);
    m_device->SetDestBlend(TBlendFactor::InvSrcAlpha);
    m_linear = false;
    m_device->SetFiltering(false);
    m_device->SetTexture(nullptr);
}

void TVeltoScreen::BeginScene() {
    if (!m_device)
        return;
    if (m_resetPending) {
        (void)ResetDevice();
        return;
    }
    switch (m_device->TestCooperativeLevel()) {
        case TDeviceState::Ok:
            break;
        case TDeviceState::NotReset:
            // NOTE: in a window the back buffer takes the desktop's format, which the reset reads.
            (void)ResetDevice();
            return;
        case TDeviceState::Lost:
        case TDeviceState::Error:
            return;
    }
    if (m_deviceMade && m_frameAllowed && m_device->BeginScene())
        m_inScene = true;
}

void TVeltoScreen::EndScene() {
    if (!m_inScene)
        return;
    m_inScene = false;
    m_device->EndScene();
    if (!m_screenshot.empty())
        TakeScreenshot();
    m_device->Present();
}

// The steps of a reset, in order.
bool TVeltoScreen::ResetDevice() {
    if (!m_device)
        return false;
    // Save the states that the device objects' rebuild must not change.
    const TBlendFactor source = m_device->SourceBlend();
    const TBlendFactor dest = m_device->DestBlend();
    const bool linear = m_linear;
    // Release the device objects.
    ReleaseResources();
    if (OnUnInit)
        OnUnInit();
    m_device->SetTexture(nullptr);
    m_inScene = false;
    // New presentation parameters and the reset itself.
    if (!m_device->Reset(BuildPresentParams())) {
        m_resetPending = true;
        if (!m_resetFailureReported && Host().App) {
            m_resetFailureReported = true;
            Host().App->MessageBox(kResetError, "Error", TMsgButtons::OK, TMsgIcon::Error);
        }
        return false;
    }
    m_resetPending = false;
    m_resetFailureReported = false;
    // Cursor, states, device objects, event.
    ShowCursor(m_showMouseCursor);
    m_device->SetSourceBlend(source);
    m_device->SetDestBlend(dest);
    m_linear = linear;
    m_device->SetFiltering(linear);
    InitResources();
    if (OnInit)
        OnInit();
    return true;
}

void TVeltoScreen::ToggleFullScreen() {
    m_deviceMade = false;
    m_fullScreen = !m_fullScreen;
    // A failed reset is retried by the next BeginScene.
    (void)ResetDevice();
    SetWindow(m_previousWindow);
    m_deviceMade = true;
    m_frameAllowed = true;
}

void TVeltoScreen::Finalize() {
    m_deviceMade = false;
    m_frameAllowed = false;
    if (!m_device)
        return;
    ReleaseResources();
    if (OnUnInit)
        OnUnInit();
    m_device.reset();
    m_graphics = nullptr;
    m_inScene = false;
}

void TVeltoScreen::TakeScreenshot() {
    TPixelImage image;
    image.Width = m_device->BackBufferWidth();
    image.Height = m_device->BackBufferHeight();
    const std::string fileName = m_screenshot;
    m_screenshot.clear();
    if (!m_device->ReadBackBuffer(image.Pixels))
        return;
    // The picture is a screen copy: opaque whatever the alpha left by the blends.
    for (uint32_t& p : image.Pixels)
        p |= 0xFF000000u;
    const std::vector<uint8_t> png = EncodePng(image);
    if (png.empty())
        return;
    std::ofstream file(fileName, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}
