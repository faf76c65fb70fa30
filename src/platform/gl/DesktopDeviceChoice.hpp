#pragma once

#include <string>
#include <string_view>

// Which render device the desktop window draws with. Many machines get OpenGL from a software
// rasteriser (Mesa's llvmpipe), which draws the game's frames several times slower than our own
// software device; so the window uses OpenGL only on a real graphics processor. The setting
// ZARNIX_RENDERER ("software" or "opengl") forces either.
enum class TDesktopDevice {
    Software,
    OpenGl,
    // OpenGL when its renderer turns out to be a graphics processor, else the software device.
    OpenGlIfHardware,
};

struct TDeviceChoice {
    TDesktopDevice Device = TDesktopDevice::OpenGlIfHardware;
    // Why, in words for the start-up line ("ZARNIX_RENDERER asks for it", "no graphics processor").
    std::string Reason;
    // The setting named the device.
    bool Forced = false;
    // Set when the setting held something else than the two known values; the choice is then made
    // as without a setting.
    bool UnknownSetting = false;

    // setting: the value of ZARNIX_RENDERER, nullptr when unset. hasGraphicsProcessor: whether the
    // system shows a graphics processor device at all; without one, OpenGL can only be a software
    // rasteriser and is not even started.
    static TDeviceChoice Make(const char* setting, bool hasGraphicsProcessor);
    // From the environment and the device nodes of this system.
    static TDeviceChoice FromSystem();
};

// The name of the environment variable that forces a device.
inline constexpr const char* kRendererSetting = "ZARNIX_RENDERER";

// True when an OpenGL renderer string (GL_RENDERER) names a rasteriser that runs on the processor.
bool IsSoftwareRasterizer(std::string_view renderer);

// True when the system has a device node of a graphics processor (a DRM render or card node, or
// the proprietary NVIDIA driver's).
bool HasGraphicsProcessorNode();
