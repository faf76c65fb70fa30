#pragma once

#include <memory>
#include <string>

#include "engine/Core/Platform/FontSystem.hpp"

// Installed fonts through fontconfig (finding a face by family name) and FreeType (painting it).
// The game's stand-in faces come from a fontconfig file of its own, loaded on top of the system's
// configuration for this process only.
class TFreeTypeFontSystem final : public IFontSystem {
public:
    // ConfigFile: the game's stand-in rules ("fonts.conf"). When it cannot be read the system's
    // configuration alone decides the faces and ConfigLoaded() is false.
    explicit TFreeTypeFontSystem(const std::string& configFile);
    ~TFreeTypeFontSystem() override;
    TFreeTypeFontSystem(const TFreeTypeFontSystem&) = delete;
    TFreeTypeFontSystem& operator=(const TFreeTypeFontSystem&) = delete;

    // "fonts.conf" in the folder of the running program, where the build puts it.
    static std::string ConfigBesideProgram();

    bool ConfigLoaded() const { return m_configLoaded; }

    // Fonts made here may outlive neither this object nor each other's library: destroy them first.
    [[nodiscard]] std::unique_ptr<IFont> CreateFont(const TFontDesc& desc) override;

private:
    struct TLibrary;
    std::unique_ptr<TLibrary> m_lib;
    bool m_configLoaded = false;
};
