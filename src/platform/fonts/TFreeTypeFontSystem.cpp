/*
 * Finds installed faces with fontconfig and opens them with FreeType. The constructor loads the
 * system configuration, layers the game's own file over it and starts FreeType, keeping both
 * handles in TLibrary. CreateFont asks MatchFace for a file, a face index and the synthesis still
 * needed, opens that face at the requested pixel height and hands it to TFreeTypeFont. A failure
 * at any step yields nullptr rather than an exception.
 */
#include "platform/fonts/TFreeTypeFontSystem.hpp"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <system_error>

#include "platform/fonts/TFreeTypeFont.hpp"

// Holds both library handles behind the class's pointer. Each handle is released only if it was
// made, FreeType before the fontconfig configuration.
struct TFreeTypeFontSystem::TLibrary {
    FcConfig* Config = nullptr;
    FT_Library FreeType = nullptr;

    ~TLibrary() {
        if (FreeType)
            FT_Done_FreeType(FreeType);
        if (Config)
            FcConfigDestroy(Config);
    }
};

namespace {

// What fontconfig chose for a request: the file, the face inside it, and whether the face already
// carries the weight and slant asked for (otherwise FreeType synthesises them).
struct TFaceChoice {
    std::string File;
    int Index = 0;
    bool NeedsEmbolden = false;
    bool NeedsSlant = false;
};

// Builds a pattern from family, weight, slant and scalability, lets the configuration's rules and
// fontconfig's defaults fill it in, then takes the best match. Returns false when nothing matches
// or the match names no file.
bool MatchFace(FcConfig* config, const TFontDesc& desc, TFaceChoice& choice) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(desc.Name.c_str()));
    const bool bold = (desc.Style & FontStyle::Bold) != 0;
    const bool italic = (desc.Style & FontStyle::Italic) != 0;
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return false;

    bool found = false;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        choice.File = reinterpret_cast<const char*>(file);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &choice.Index) != FcResultMatch)
            choice.Index = 0;
        // The system's rules may already have marked the match for synthesis (embolden, a slanting
        // matrix) and then report the asked-for weight and slant; the face itself has neither.
        FcBool embolden = FcFalse;
        FcMatrix* matrix = nullptr;
        const bool markedBold =
            FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden) == FcResultMatch && embolden;
        // A nonzero xy term shears x by y, which is how a slanting matrix shows.
        const bool markedSlant =
            FcPatternGetMatrix(match, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix->xy != 0;
        double weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
        FcPatternGetDouble(match, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        // Synthesis is added only for what was asked. Example: Bold|Italic matched to an unmarked
        // regular roman face sets both flags, while an oblique bold face sets neither.
        choice.NeedsEmbolden = bold && (markedBold || weight < FC_WEIGHT_DEMIBOLD);
        choice.NeedsSlant = italic && (markedSlant || slant == FC_SLANT_ROMAN);
        found = true;
    }
    FcPatternDestroy(match);
    return found;
}

}  // namespace

TFreeTypeFontSystem::TFreeTypeFontSystem(const std::string& configFile)
    : m_lib(std::make_unique<TLibrary>()) {
    m_lib->Config = FcInitLoadConfigAndFonts();
    // fontconfig accepts a missing file silently; the caller wants to know.
    std::error_code error;
    // This form of is_regular_file does not throw. A missing file or a failed parse leaves
    // m_configLoaded false.
    if (m_lib->Config && std::filesystem::is_regular_file(configFile, error)) {
        m_configLoaded =
            FcConfigParseAndLoad(m_lib->Config, reinterpret_cast<const FcChar8*>(configFile.c_str()),
                                 FcTrue) == FcTrue;
    }
    // Clearing the handle makes CreateFont refuse every request.
    if (FT_Init_FreeType(&m_lib->FreeType) != 0)
        m_lib->FreeType = nullptr;
}

TFreeTypeFontSystem::~TFreeTypeFontSystem() = default;

std::string TFreeTypeFontSystem::ConfigBesideProgram() {
    std::error_code error;
    // /proc/self/exe names the running binary. When it cannot be read, the bare name is resolved
    // against the working directory instead.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "fonts.conf";
    return (program.parent_path() / "fonts.conf").string();
}

std::unique_ptr<IFont> TFreeTypeFontSystem::CreateFont(const TFontDesc& desc) {
    if (!m_lib->Config || !m_lib->FreeType || desc.PixelHeight <= 0)
        return nullptr;
    TFaceChoice choice;
    if (!MatchFace(m_lib->Config, desc, choice))
        return nullptr;

    FT_Face face = nullptr;
    if (FT_New_Face(m_lib->FreeType, choice.File.c_str(), choice.Index, &face) != 0)
        return nullptr;
    // A width of 0 makes FreeType use the height for both. The face is freed here because
    // TFreeTypeFont has not yet taken it.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(desc.PixelHeight)) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    TFreeTypeFont::TSynthesis synthesis;
    synthesis.Embolden = choice.NeedsEmbolden;
    synthesis.Slant = choice.NeedsSlant;
    return std::make_unique<TFreeTypeFont>(face, desc.Style, synthesis);
}
