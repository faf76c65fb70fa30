#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Core/Platform/RenderDevice.hpp"

class TVeltoScreen;

// The quad builder of the image list and the bitmap font: four corners (top left, top right, bottom
// right, bottom left) with texture coordinates, colours, mirroring and rotation, submitted through
// the screen (which applies its view transform and colour) and drawn as a fan of two triangles.
//
// The screen must outlive the renderer's use of it. The renderer shares the screen's device from
// AttachScreen on; attach again after the screen made a new device (Initialize).
class TVeltoRenderer {
public:
    struct TPoint {
        float x = 0, y = 0;
    };

    TVeltoRenderer();

    // Links the screen. When it has a device: takes the device and resets the quad to positions
    // (0, 0) .. (100.5, 100.5), texture coordinates (0, 0) .. (1, 1), white corners, no mirror or
    // flip. Without a device nothing else changes and DrawQuad draws nothing.
    void AttachScreen(TVeltoScreen* screen);

    // Corner positions in screen pixels. The top-left corner is kept as given; the right corners
    // get x + 0.5 and the bottom corners y + 0.5.
    void SetPositions(TPoint topLeft, TPoint topRight, TPoint bottomRight, TPoint bottomLeft);
    // Stores the four (u, v) pairs and applies them to the corners: Mirror swaps left and right,
    // Flip swaps top and bottom.
    void SetTexCoords(TPoint topLeft, TPoint topRight, TPoint bottomRight, TPoint bottomLeft);
    // Stores Mirror and re-applies the stored pairs.
    void SetMirror(bool mirror);
    // Stores Flip only; it applies at the next SetTexCoords.
    void SetFlip(bool flip) { m_flip = flip; }
    bool Mirror() const { return m_mirror; }
    bool Flip() const { return m_flip; }
    // Diffuse colours 0xAARRGGBB.
    void SetColors(uint32_t topLeft, uint32_t topRight, uint32_t bottomRight, uint32_t bottomLeft);
    // Binds texture to stage 0 of the device; nullptr unbinds.
    void SetTexture(const ITexture* texture);
    // Rotates every corner by angle degrees about (cx, cy).
    void Rotate(float cx, float cy, float angle);
    // Scales every corner about (cx, cy), then rotates it by angle degrees.
    void RotateScale(float cx, float cy, float angle, float scaleX, float scaleY);
    // Submits the four corners through the screen (which changes them in place) and draws them.
    void DrawQuad();

    const std::array<TVertex, 4>& Vertices() const { return m_vertices; }

private:
    void ApplyTexCoords();

    std::array<TPoint, 4> m_texCoords;
    bool m_mirror = false;
    bool m_flip = false;
    std::shared_ptr<IRenderDevice> m_device;
    TVeltoScreen* m_screen = nullptr;
    std::array<TVertex, 4> m_vertices;
};
