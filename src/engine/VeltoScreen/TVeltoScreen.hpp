#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Platform/RenderDevice.hpp"
#include "engine/Core/TComponent.hpp"

class IWindow;
class IGraphics;

enum class TRenderMode { rmHardware, rmReference, rmSoftware };
// Memory class of the vertex stream. Kept as a setting; our devices have one kind of memory.
enum class TPoolType { plManaged, plDefault };

using TNotifyEvent = std::function<void()>;

// The component that owns the render device of the main window: it creates the device, brackets
// every frame, clears and presents, recovers a lost device, switches between window and full screen,
// and holds the view transform and screen colour applied to every vertex and the blend mode shared
// by all drawing. After the device is made or reset it re-creates the device objects of its
// siblings (image lists, fonts, bitmap fonts, GUI, input).
//
// The platform comes from Host(): Graphics makes the device (without it construction is fatal),
// App gives the main window, the message boxes and Halt. Fatal errors show their text and
// "This application will now exit." and ask the application to end with exit code 1
// (Host().App->Halt); without an application they throw std::runtime_error with the text. The
// screen never ends the process itself.
// Everything runs on the main thread.
class TVeltoScreen : public TComponent {
public:
    static constexpr int kStreamVertices = 0xE0000 / static_cast<int>(sizeof(TVertex));  // 32768

    // onCreate fires at the end of construction, after the defaults are set.
    explicit TVeltoScreen(TComponent* owner, const TNotifyEvent& onCreate = {});
    // Shows the system cursor, runs Finalize and fires OnDestroy.
    ~TVeltoScreen() override;

    // --- Settings ---------------------------------------------------------------------------
    TPoolType Pool() const { return m_pool; }
    void SetPool(TPoolType pool) { m_pool = pool; }
    float ScaleX() const { return m_scaleX; }
    float ScaleY() const { return m_scaleY; }
    void SetScaleX(float value) { m_scaleX = value; }
    void SetScaleY(float value) { m_scaleY = value; }
    int CenterX() const { return m_centerX; }
    int CenterY() const { return m_centerY; }
    void SetCenterX(int value) { m_centerX = value; }
    void SetCenterY(int value) { m_centerY = value; }
    int OffsetX() const { return m_offsetX; }
    int OffsetY() const { return m_offsetY; }
    void SetOffsetX(int value) { m_offsetX = value; }
    void SetOffsetY(int value) { m_offsetY = value; }
    // Degrees, clockwise on the screen (y grows downward).
    float Rotation() const { return m_rotation; }
    void SetRotation(float degrees) { m_rotation = degrees; }

    // The screen colour that multiplies every vertex colour; each setter repacks Color().
    uint8_t Red() const { return m_red; }
    uint8_t Green() const { return m_green; }
    uint8_t Blue() const { return m_blue; }
    uint8_t Alpha() const { return m_alpha; }
    void SetRed(uint8_t value);
    void SetGreen(uint8_t value);
    void SetBlue(uint8_t value);
    void SetAlpha(uint8_t value);
    // 0xAARRGGBB.
    uint32_t Color() const { return m_color; }

    bool ShowMouseCursor() const { return m_showMouseCursor; }
    void SetShowMouseCursor(bool show) { m_showMouseCursor = show; }
    TRenderMode RenderMode() const { return m_renderMode; }
    void SetRenderMode(TRenderMode mode) { m_renderMode = mode; }
    // Back-buffer size in pixels.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetWidth(int value) { m_width = value; }
    void SetHeight(int value) { m_height = value; }
    // Full-screen colour depth: 32 stays 32, anything else becomes 16.
    int bpp() const { return m_bpp; }
    void SetBpp(int value);
    bool ZBuffer() const { return m_zBuffer; }
    void SetZBuffer(bool value) { m_zBuffer = value; }
    bool FullScreen() const { return m_fullScreen; }
    void SetFullScreen(bool value) { m_fullScreen = value; }
    // Full-screen refresh rate in Hz; a rate not in the list of standard rates becomes 0 (default).
    uint32_t Frequency() const { return m_frequency; }
    void SetFrequency(uint32_t hz);
    bool VSYNC() const { return m_vsync; }
    void SetVSYNC(bool value) { m_vsync = value; }
    bool BackBufferAccess() const { return m_backBufferAccess; }
    void SetBackBufferAccess(bool value) { m_backBufferAccess = value; }
    // Full-screen back-buffer count; raised to 1 when the device is made in full screen.
    int BBCount() const { return m_bbCount; }
    void SetBBCount(int value) { m_bbCount = value; }

    // The device, nullptr before Initialize and after Finalize. DeviceRef shares it: a holder keeps
    // the device object alive, but only the screen's current device draws.
    IRenderDevice* Device() const { return m_device.get(); }
    std::shared_ptr<IRenderDevice> DeviceRef() const { return m_device; }

    TNotifyEvent OnDestroy;
    TNotifyEvent OnInit;
    TNotifyEvent OnUnInit;

    // --- Operations, in the order the game uses them -------------------------------------------
    // Makes window the output window; the current one (if any) becomes the previous one.
    void SetWindow(IWindow* window);
    IWindow* Window() const { return m_window; }
    // Creates the device for the output window. Fatal when no device can be made.
    void Initialize();
    // Flips FullScreen and resets the device into the new mode.
    void ToggleFullScreen();
    // Linear texture filtering when true, nearest texel when false.
    void SetFiltering(bool linear);
    // Fills the back buffer with MakeARGB(red, green, blue, alpha).
    void Clear(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha);
    // Begins a frame unless the device is lost or being reset; then the whole frame is skipped
    // (EndScene neither ends nor presents) and its drawing has no effect.
    void BeginScene();
    // Ends the frame, takes a requested screenshot and presents.
    void EndScene();
    // Rebuilds the device for the current settings. false when there is no device or the reset
    // failed; then frames are skipped and the next BeginScene tries again. The first failure after a
    // working device is reported in a message box (kResetError); the retries are not.
    [[nodiscard]] bool ResetDevice();

    // Sets the device's blend factors from the table of modes 0..13 (other values: mode 0's
    // factors). -1 and the current mode do nothing.
    void SetBlendMode(int mode);
    int BlendMode() const { return m_blendMode; }

    // Applies the screen colour and the view transform to count vertices in place, then copies them
    // into the vertex stream, from which the next draw reads. count <= kStreamVertices.
    void SubmitVertices(TVertex* vertices, int count);
    const TVertex* Stream() const { return m_stream.data(); }

    // Re-creates (releases) the device objects of the owner's components.
    void InitResources();
    void ReleaseResources();
    // Releases the device and everything made with it.
    void Finalize();

    // Saves the next presented frame as a PNG file under fileName (failures are silent).
    void RequestScreenshot(const std::string& fileName) { m_screenshot = fileName; }

private:
    void CreateDevice();
    TPresentParams BuildPresentParams();
    void ApplyDefaultStates();
    void ShowCursor(bool show);
    void TakeScreenshot();
    [[noreturn]] void Fatal(const std::string& text);

    static constexpr const char* kInitializeError =
        "Could not initialize Direct3D. You may\nwant to check that the latest version of\nDirectX is "
        "correctly installed on your\nsystem.  Also make sure that this program\nwas compiled with header "
        "files that match\nthe installed DirectX DLLs.";
    static constexpr const char* kNoDeviceError = "Could not find any compatible Direct3D\ndevices.";

public:
    static constexpr const char* kResetError =
        "The display could not be switched to the new mode.\nThe game goes on and tries again.";

private:
    TPoolType m_pool = TPoolType::plManaged;
    float m_scaleX = 1, m_scaleY = 1;
    int m_centerX = 0, m_centerY = 0;
    int m_offsetX = 0, m_offsetY = 0;
    float m_rotation = 0;
    uint8_t m_red = 255, m_green = 255, m_blue = 255, m_alpha = 255;
    bool m_showMouseCursor = true;
    TRenderMode m_renderMode = TRenderMode::rmHardware;
    int m_width = 800, m_height = 600;
    int m_bpp = 16;
    bool m_zBuffer = true;
    bool m_fullScreen = false;
    uint32_t m_frequency = 0;
    bool m_vsync = false;
    bool m_backBufferAccess = false;
    int m_bbCount = 0;

    IWindow* m_window = nullptr;
    IWindow* m_previousWindow = nullptr;
    // Stands for the platform's 3D API object: nullptr once released by Finalize.
    IGraphics* m_graphics = nullptr;
    std::shared_ptr<IRenderDevice> m_device;
    std::vector<TVertex> m_stream;
    uint32_t m_color = 0xFFFFFFFFu;
    int m_blendMode = 0;
    bool m_linear = false;
    bool m_deviceMade = false;
    bool m_frameAllowed = false;
    bool m_inScene = false;
    // A reset failed: frames stay skipped until a later reset succeeds.
    bool m_resetPending = false;
    // The failure of the pending reset was shown; cleared when a reset succeeds.
    bool m_resetFailureReported = false;
    std::string m_screenshot;
};
