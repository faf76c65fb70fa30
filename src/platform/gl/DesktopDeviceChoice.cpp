/*
 * Decides the desktop render device from the renderer setting and the presence of graphics
 * processor device nodes, and recognises software OpenGL renderers by name. All name matching
 * ignores case.
 */
#include "platform/gl/DesktopDeviceChoice.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool AnyEntryStartsWith(const std::filesystem::path& folder, std::string_view prefix) {
    std::error_code error;
    // With an error code the iterator yields nothing for a missing or unreadable folder, so such a
    // folder has no match.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().starts_with(prefix))
            return true;
    }
    return false;
}

}  // namespace

TDeviceChoice TDeviceChoice::Make(const char* setting, bool hasGraphicsProcessor) {
    TDeviceChoice choice;
    // Lowercased first, so "Software" or "OPENGL" also forces a device.
    const std::string value = setting ? Lower(setting) : std::string();
    if (value == "software") {
        choice.Device = TDesktopDevice::Software;
        choice.Reason = std::string(kRendererSetting) + " asks for it";
        choice.Forced = true;
        return choice;
    }
    if (value == "opengl") {
        choice.Device = TDesktopDevice::OpenGl;
        choice.Reason = std::string(kRendererSetting) + " asks for it";
        choice.Forced = true;
        return choice;
    }
    // An unset or empty setting, or "auto", is not unknown. "vulkan" is, and still falls through
    // to the automatic choice below.
    choice.UnknownSetting = !value.empty() && value != "auto";
    if (!hasGraphicsProcessor) {
        choice.Device = TDesktopDevice::Software;
        choice.Reason = "no graphics processor found";
        return choice;
    }
    choice.Device = TDesktopDevice::OpenGlIfHardware;
    return choice;
}

TDeviceChoice TDeviceChoice::FromSystem() {
    return Make(std::getenv(kRendererSetting), HasGraphicsProcessorNode());
}

bool IsSoftwareRasterizer(std::string_view renderer) {
    // Mesa's llvmpipe, softpipe and swrast, the old "Software Rasterizer", Microsoft's GDI Generic
    // and OpenSWR all say so in their renderer string.
    static constexpr std::array<std::string_view, 6> kNames = {
        "llvmpipe", "softpipe", "swrast", "software rasterizer", "gdi generic", "swr"};
    const std::string lower = Lower(renderer);
    // Substring match on the lowercased string, so "Mesa LLVMPIPE" counts as a software
    // rasteriser.
    return std::any_of(kNames.begin(), kNames.end(),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

bool HasGraphicsProcessorNode() {
    // Checks render nodes, then card nodes, then the NVIDIA node, stopping at the first found.
    return AnyEntryStartsWith("/dev/dri", "renderD") || AnyEntryStartsWith("/dev/dri", "card") ||
           std::filesystem::exists("/dev/nvidia0");
}
