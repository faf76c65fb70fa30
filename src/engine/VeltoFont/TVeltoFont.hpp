#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Core/TComponent.hpp"
#include "engine/VeltoFont/TTextTextureCache.hpp"

class IFont;
class IRenderDevice;
class TVeltoScreen;

// Text in an installed system font, drawn straight onto the back buffer at its pixel position: it
// bypasses the screen's view transform and screen colour, so a HUD stays bright while a stage fades
// in. Faces are found through Host().Fonts; without a font system nothing is drawn or measured.
//
// Each distinct text is painted once into a texture of the screen's device and reused while it is
// drawn again (a HUD frame repaints nothing unless a number changed); the textures go with the
// device objects at the release step and at every SetFont.
class TVeltoFont : public TComponent {
public:
    explicit TVeltoFont(TComponent* owner);
    ~TVeltoFont() override;

    TDeviceRole DeviceRole() const override { return TDeviceRole::SystemFont; }
    // Device step: makes the font for Name, Size and Style (the device part only while the screen
    // has a device). A face that cannot be made leaves the font absent: TextOut then draws nothing.
    void DeviceInit() override;
    // Release step: drops the device font, its cached texts and the measure font.
    void DeviceRelease() override;

    // The screen set here, else the first screen beside the font.
    TVeltoScreen* VeltoScreen() const;
    // Drops the device font of the previous screen; the next device step makes one for this screen.
    void SetVeltoScreen(TVeltoScreen* screen);

    // Size in points at 96 dots per inch (size 16 gives a 21-pixel character height). Style:
    // FontStyle bits bold 1, italic 2, underline 4, strike-out 8. Sets opaque white and rebuilds the
    // device objects. Always true.
    bool SetFont(const std::string& name, int size, int style);
    // Color := argb and the four parts from it.
    void SetColor(uint32_t argb);

    // TextOutColor with Red, Green, Blue and Alpha.
    void TextOut(int x, int y, const std::string& text);
    // Draws text with its top-left corner at (x, y), left-aligned, unclipped, in MakeARGB(red, green,
    // blue, alpha); line breaks start new lines. Nothing happens without the font or the device.
    void TextOutColor(int x, int y, const std::string& text, uint8_t red, uint8_t green, uint8_t blue,
                      uint8_t alpha);
    // TextOut over the text's outline: its shape grown by spread pixels (1 or 2 make a rim, round at
    // the corners) drawn first in outline (0xAARRGGBB), so that the text reads on any background.
    // The text's own position and width are those of TextOut.
    void TextOutOutlined(int x, int y, const std::string& text, uint32_t outline, int spread);
    // Width in pixels of the widest line of text; 0 without a measure font.
    int TextWidth(const std::string& text) const;

    // The pixel character height for a size in points.
    static int PointsToPixels(int size);

    const std::string& Name() const { return m_name; }
    // The family the text is drawn in: Name's installed stand-in where the game's fonts give one;
    // empty without a font.
    std::string FamilyName() const;
    int Size() const { return m_size; }
    int Style() const { return m_style; }
    // Whether the device font exists (the device step succeeded on a screen with a device).
    bool HasDeviceFont() const { return m_deviceFont != nullptr; }
    const TTextTextureCache& Cache() const { return m_cache; }

    // The colour parts used by TextOut; the game writes them directly too (Color is not updated).
    uint8_t Red = 0;
    uint8_t Blue = 0;
    uint8_t Green = 0;
    uint8_t Alpha = 0;
    // 0xAARRGGBB as last given to SetColor.
    uint32_t Color = 0;

private:
    // The device font when it can draw on the screen's current device, else nullptr.
    IRenderDevice* DrawingDevice() const;
    // Draws a painted text (or outline) whose text starts at (x, y), in one colour.
    void DrawEntry(IRenderDevice& device, const TTextTextureCache::TEntry& entry, int x, int y,
                   uint32_t color);

    std::string m_name;
    int m_size = 0;
    int m_style = 0;
    TVeltoScreen* m_screen = nullptr;
    // The device font: the device it draws on (counted) and the painted texts of that device.
    std::shared_ptr<IRenderDevice> m_deviceFont;
    TTextTextureCache m_cache;
    // The measure font; also paints the cached texts.
    std::unique_ptr<IFont> m_measureFont;
};
