/*
 * Checks how TDeviceChoice::Make turns the device setting and a flag for a graphics processor into
 * a desktop device, and how IsSoftwareRasterizer sorts renderer names. "software" and "opengl"
 * force their device in any letter case, whatever the flag says. An unset, empty or "auto" setting
 * leaves the choice open: OpenGlIfHardware with a graphics processor, Software without one. Any
 * other text is marked unknown and then falls back the same way an unset setting does.
 */
#include <gtest/gtest.h>

#include "platform/gl/DesktopDeviceChoice.hpp"

TEST(DesktopDeviceChoice, TheSettingForcesEitherDeviceElseAGraphicsProcessorDecides) {
    struct TCase {
        const char* Setting;
        bool GraphicsProcessor;
        TDesktopDevice Device;
        bool Forced;
        bool Unknown;
    };
    const TCase cases[] = {
        {"software", true, TDesktopDevice::Software, true, false},
        {"Software", false, TDesktopDevice::Software, true, false},
        {"opengl", false, TDesktopDevice::OpenGl, true, false},
        {"OPENGL", true, TDesktopDevice::OpenGl, true, false},
        {nullptr, true, TDesktopDevice::OpenGlIfHardware, false, false},
        {nullptr, false, TDesktopDevice::Software, false, false},
        {"", true, TDesktopDevice::OpenGlIfHardware, false, false},
        {"auto", false, TDesktopDevice::Software, false, false},
        {"vulkan", true, TDesktopDevice::OpenGlIfHardware, false, true},
        {"gl", false, TDesktopDevice::Software, false, true},
    };
    for (const TCase& c : cases) {
        // SCOPED_TRACE needs a string, so a null setting is labelled "(unset)" in failure
        // messages.
        SCOPED_TRACE(c.Setting ? c.Setting : "(unset)");
        const TDeviceChoice choice = TDeviceChoice::Make(c.Setting, c.GraphicsProcessor);
        EXPECT_EQ(choice.Device, c.Device);
        EXPECT_EQ(choice.Forced, c.Forced);
        EXPECT_EQ(choice.UnknownSetting, c.Unknown);
        // Reason is empty exactly when the choice is left to OpenGlIfHardware; a forced device and
        // every fall-back to software each carry a reason.
        EXPECT_EQ(choice.Device == TDesktopDevice::OpenGlIfHardware, choice.Reason.empty());
    }
}

TEST(DesktopDeviceChoice, SoftwareRasterizersAreToldFromGraphicsProcessors) {
    for (const char* renderer : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa X11 swrast",
                                 "Software Rasterizer", "GDI Generic", "SWR (LLVM 11.0.0, 256 bits)"}) {
        EXPECT_TRUE(IsSoftwareRasterizer(renderer)) << renderer;
    }
    // These names must not count as software rasterizers, including a virtual GPU name and the
    // empty string.
    for (const char* renderer :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)",
          "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", "virgl (Intel HD)", ""}) {
        EXPECT_FALSE(IsSoftwareRasterizer(renderer)) << renderer;
    }
}
