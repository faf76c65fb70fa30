#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Core/Platform/RenderDevice.hpp"
#include "engine/Core/TComponent.hpp"
#include "engine/VeltoRenderer/TVeltoRenderer.hpp"

class TVeltoImageList;
class TVeltoScreen;

enum class TPositionMode { pmTopLeft, pmCenter };

// Text drawn as one textured quad per character through the font's own renderer, so it goes
// through the screen's view transform and colour like any picture. The glyphs come from one of two
// places:
// - image mode: the tiled picture at VeltoImageIndex of the image list, tile k showing the k-th
//   character of Characters (CharMap maps a code to its tile);
// - system-font mode: a glyph sheet the font paints itself from an installed face
//   (CreateFromSystemFont); the tables are indexed by the character code.
// Every device step (the screen's InitResources) returns to image mode when an image list is set.
//
// Character codes are the bytes of the text (0 .. 255).
class TVeltoBitmapFont : public TComponent {
public:
    // Texture coordinates of a glyph, fractions of the texture size.
    struct TGlyphRect {
        float Left = 0, Top = 0, Right = 0, Bottom = 0;
    };
    // Glyph size in pixels.
    struct TGlyphSize {
        int Width = 0, Height = 0;
    };

    // Style bits of CreateFromSystemFont beyond the font's own (bold 1, italic 2, underline 4,
    // strike-out 8, no anti-aliasing 16): every glyph in a cell of the size of "W".
    static constexpr int kFixedCells = 32;

    explicit TVeltoBitmapFont(TComponent* owner);
    ~TVeltoBitmapFont() override;

    TDeviceRole DeviceRole() const override { return TDeviceRole::BitmapFont; }
    // Device step: attaches the renderer to the screen; with a device, takes it, re-applies
    // VeltoImageIndex and Characters (back to image mode), and without an image list builds an
    // "Arial" 12 bold sheet. A sheet made earlier by the game is not rebuilt.
    void DeviceInit() override;

    // --- Published properties -----------------------------------------------------------------
    // The image item's Name, or the system font's name.
    const std::string& FontName() const { return m_fontName; }
    // The screen set here, else the first screen beside the font.
    TVeltoScreen* VeltoScreen() const;
    void SetVeltoScreen(TVeltoScreen* screen) { m_screen = screen; }
    TVeltoImageList* VeltoImageList() const { return m_imageList; }
    // Changing to a list re-applies VeltoImageIndex.
    void SetVeltoImageList(TVeltoImageList* imageList);
    int VeltoImageIndex() const { return m_imageIndex; }
    // Builds image-mode tables from the item at index. Negative: ignored. Past the list's last
    // item or without a list: only stored.
    void SetVeltoImageIndex(int index);
    // Characters in tile order; empty stands for the default set (space .. tilde). Rebuilds CharMap:
    // a repeated character maps to its first position, an unlisted space to 0.
    const std::string& Characters() const { return m_characters; }
    void SetCharacters(const std::string& characters);
    static std::string DefaultCharacters();

    // Colour parts, packed into four corner colours that drawing does not use (every draw passes its
    // own colours); the GUI reads them as its text colour.
    int Red() const { return m_red; }
    int Green() const { return m_green; }
    int Blue() const { return m_blue; }
    int Alpha() const { return m_alpha; }
    void SetRed(int value);
    void SetGreen(int value);
    void SetBlue(int value);
    void SetAlpha(int value);
    // MakeARGB of the four parts (each corner holds the same).
    uint32_t Color() const { return m_colors[0]; }

    // Extra pixels between lines.
    int LineSpace() const { return m_lineSpace; }
    void SetLineSpace(int value) { m_lineSpace = value; }
    // Offset in pixels of the whole text's rotation and scaling centre from the call's (X, Y).
    float CenterX() const { return m_centerX; }
    float CenterY() const { return m_centerY; }
    void SetCenterX(float value) { m_centerX = value; }
    void SetCenterY(float value) { m_centerY = value; }
    // Used only by TextWidth and TextHeight; drawing takes its scale from the call.
    float ScaleX() const { return m_scaleX; }
    float ScaleY() const { return m_scaleY; }
    void SetScaleX(float value) { m_scaleX = value; }
    void SetScaleY(float value) { m_scaleY = value; }
    // Stored only.
    float Rotation() const { return m_rotation; }
    void SetRotation(float degrees) { m_rotation = degrees; }
    // Rotation of every glyph about its own centre, in degrees.
    float CharRotation() const { return m_charRotation; }
    void SetCharRotation(float degrees) { m_charRotation = degrees; }
    // Extra pixels after every glyph.
    int Spacing() const { return m_spacing; }
    void SetSpacing(int value) { m_spacing = value; }
    TPositionMode PositionMode() const { return m_positionMode; }
    void SetPositionMode(TPositionMode mode) { m_positionMode = mode; }

    // --- Operations ---------------------------------------------------------------------------
    // Paints a glyph sheet for characters (empty: the default set) from the installed face name at
    // size points, styles as above, into a 16-bit texture of the screen's device, and switches to
    // system-font mode. Without a device nothing changes. A face that cannot be made leaves an empty
    // sheet and the tables as they were.
    void CreateFromSystemFont(const std::string& name, const std::string& characters, int size, int styles);
    // Draws text from (x, y) as PositionMode anchors it, each character a quad with the four corner
    // colours (0xAARRGGBB), rotated by CharRotation about its own centre, then the whole text scaled
    // and rotated by angle degrees about (x + CenterX, y + CenterY). Carriage return (13) starts a
    // line; characters without a glyph are skipped. blendMode: a screen blend mode, -1 keeps it.
    void TextOutEx(int x, int y, float angle, float scaleX, float scaleY, uint32_t colorTopLeft,
                   uint32_t colorTopRight, uint32_t colorBottomRight, uint32_t colorBottomLeft,
                   const std::string& text, int blendMode);
    // TextOutEx with color on all four corners.
    void TextOut(int x, int y, float angle, float scaleX, float scaleY, uint32_t color,
                 const std::string& text, int blendMode);
    // Sum of the glyph widths times ScaleX, each rounded; no spacing, no line breaks; at least 1.
    int TextWidth(const std::string& text) const;
    // CellHeight times ScaleY, rounded; at least 1.
    int TextHeight() const;

    // --- State, for the GUI and for tests -----------------------------------------------------
    int CellWidth() const { return m_cellWidth; }
    int CellHeight() const { return m_cellHeight; }
    // Glyph entry of a character code; -1 for none.
    int CharMap(uint8_t code) const { return m_charMap[code]; }
    const TGlyphRect& GlyphRect(int entry) const { return m_glyphRects[static_cast<size_t>(entry)]; }
    const TGlyphSize& GlyphSize(int entry) const { return m_glyphSizes[static_cast<size_t>(entry)]; }
    // Below 1 when the device's texture size limit forced a smaller sheet: its glyphs are painted at
    // that scale and stretched back when drawn. Glyph and cell sizes are screen pixels either way.
    float TextureScale() const { return m_textureScale; }
    bool OwnTexture() const { return m_ownTexture; }
    // The system-font sheet (kept after a return to image mode until the next sheet); nullptr before.
    const ITexture* SheetTexture() const { return m_texture.get(); }
    TVeltoRenderer& Renderer() { return m_renderer; }

    // The sheet side for a number of characters at size points (without a device limit).
    static int SheetSide(int characterCount, int size, bool fixedCells);
    // A sheet texel (A4R4G4B4) from the painted blue value of white-on-black text: alpha is the top
    // four bits, colour white; 0 when those bits are 0.
    static uint16_t SheetTexel(uint8_t blue);

private:
    const ITexture* DrawTexture() const;
    // Whether entry e of a character code has a glyph to draw or measure.
    bool HasGlyph(uint8_t code, int entry) const;
    void PackColors();

    std::shared_ptr<IRenderDevice> m_device;
    TVeltoRenderer m_renderer;
    std::array<TGlyphRect, 256> m_glyphRects{};
    std::array<TGlyphSize, 256> m_glyphSizes{};
    float m_textureScale = 1;
    bool m_ownTexture = false;
    std::shared_ptr<ITexture> m_texture;
    std::array<int, 256> m_charMap{};
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    std::array<uint32_t, 4> m_colors{};
    // Codes painted on the current sheet: other codes have no glyph in system-font mode.
    std::bitset<256> m_onSheet;

    std::string m_fontName;
    TVeltoScreen* m_screen = nullptr;
    TVeltoImageList* m_imageList = nullptr;
    int m_imageIndex = 0;
    std::string m_characters;
    int m_red = 255, m_green = 255, m_blue = 255, m_alpha = 255;
    int m_lineSpace = 10;
    float m_centerX = 0, m_centerY = 0;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;
    float m_charRotation = 0;
    int m_spacing = 0;
    TPositionMode m_positionMode = TPositionMode::pmTopLeft;
};
