/*
 * Turns a finished layout and the box's input state into pixels. PaintMessageBox clears the
 * picture to the backdrop, then draws through a TCanvas in a fixed order: filled rectangles first
 * and blended text last, so each later step lands on top. TCanvas writes straight into the
 * caller's vector and clips every write to the picture.
 */
#include "platform/sdl/MessageBoxPicture.hpp"

#include <algorithm>

namespace {

// Holds a reference to the pixel vector, which must already hold width x height row-major words
// and must outlive the canvas.
class TCanvas {
public:
    TCanvas(std::vector<uint32_t>& pixels, int width, int height)
        : m_pixels(pixels), m_width(width), m_height(height) {}

    void Fill(const TBoxRect& r, uint32_t argb) {
        // The loops cover only the part of r inside the picture, so a rectangle partly or wholly
        // outside, or of zero or negative size, writes nothing out of bounds.
        for (int y = std::max(r.Y, 0); y < std::min(r.Y + r.Height, m_height); ++y) {
            for (int x = std::max(r.X, 0); x < std::min(r.X + r.Width, m_width); ++x)
                At(x, y) = argb;
        }
    }

    void Frame(const TBoxRect& r, int thickness, uint32_t argb) {
        Fill({r.X, r.Y, r.Width, thickness}, argb);
        Fill({r.X, r.Y + r.Height - thickness, r.Width, thickness}, argb);
        Fill({r.X, r.Y, thickness, r.Height}, argb);
        Fill({r.X + r.Width - thickness, r.Y, thickness, r.Height}, argb);
    }

    // The text's coverage mixed over what is there in the colour.
    void Text(const IFont& font, const std::string& text, int x, int y, uint32_t argb) {
        const TTextExtent extent = font.Extent(text);
        // Empty text has no extent and draws nothing.
        if (extent.PaintWidth <= 0 || extent.Height <= 0)
            return;
        TCoverageBitmap coverage(extent.PaintWidth, extent.Height);
        font.Paint(text, coverage, 0, 0);
        for (int cy = 0; cy < coverage.Height; ++cy) {
            for (int cx = 0; cx < coverage.Width; ++cx) {
                const int px = x + cx, py = y + cy;
                const uint8_t a = coverage.At(cx, cy);
                if (a != 0 && px >= 0 && px < m_width && py >= 0 && py < m_height)
                    At(px, py) = Mix(At(px, py), argb, a);
            }
        }
    }

private:
    // There is no bounds check here, because callers clip first; the size_t casts keep y * width
    // from overflowing int on large pictures.
    uint32_t& At(int x, int y) { return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + x]; }

    static uint32_t Mix(uint32_t under, uint32_t over, uint32_t a) {
        uint32_t out = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            const uint32_t u = (under >> shift) & 0xFF, o = (over >> shift) & 0xFF;
            // Blends blue, green and red (shifts 0, 8, 16) by coverage a out of 255, rounds to
            // nearest and forces the result opaque. For example, text 0xF0 over panel 0x2A at a =
            // 128 gives (240*128 + 42*127 + 127) / 255 = 141.
            out |= ((o * a + u * (255 - a) + 127) / 255) << shift;
        }
        return out;
    }

    std::vector<uint32_t>& m_pixels;
    int m_width;
    int m_height;
};

}  // namespace

void PaintMessageBox(std::vector<uint32_t>& picture, int width, int height, const TMessageBoxLayout& layout,
                     const TMessageBoxChoice& choice, const IFont& textFont, const IFont& captionFont) {
    picture.assign(static_cast<size_t>(width) * static_cast<size_t>(height), BoxColors::Backdrop);
    TCanvas canvas(picture, width, height);
    canvas.Fill(layout.Panel, BoxColors::Panel);
    canvas.Fill(layout.TitleBar, BoxColors::TitleBar);
    canvas.Frame(layout.Panel, 1, BoxColors::Border);
    canvas.Text(captionFont, layout.Caption, layout.CaptionX, layout.CaptionY, BoxColors::Text);
    for (size_t i = 0; i < layout.Lines.size(); ++i) {
        canvas.Text(textFont, layout.Lines[i], layout.TextX,
                    layout.TextY + static_cast<int>(i) * layout.LineHeight, BoxColors::Text);
    }
    // Bounded by both counts, so a layout and a choice with different numbers of buttons never
    // index past either.
    for (size_t i = 0; i < layout.Buttons.size() && i < choice.Buttons().size(); ++i) {
        const int index = static_cast<int>(i);
        const TBoxRect& r = layout.Buttons[i];
        // The pressed look shows only while the pointer is still over the button it went down on,
        // matching LeftButton, where a release elsewhere clicks nothing.
        const bool pressed = choice.Pressed() == index && choice.Hover() == index;
        canvas.Fill(r, pressed                   ? BoxColors::ButtonPressed
                       : choice.Hover() == index ? BoxColors::ButtonHover
                                                 : BoxColors::Button);
        canvas.Frame(r, choice.Focus() == index ? 2 : 1,
                     choice.Focus() == index ? BoxColors::Focus : BoxColors::Border);
        const std::string label = choice.Buttons()[i].Label;
        const TTextExtent extent = textFont.Extent(label);
        // Centred with integer halves of the spare room: a 30-pixel label in an 88-pixel button
        // starts 29 pixels in.
        canvas.Text(textFont, label, r.X + (r.Width - extent.Width) / 2, r.Y + (r.Height - extent.Height) / 2,
                    BoxColors::Text);
    }
}
