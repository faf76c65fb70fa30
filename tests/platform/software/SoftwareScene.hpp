#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/software/TSoftwareDevice.hpp"

// An 800 x 600 software device cleared to black, with helpers to draw a quad and read pixels.
struct TSoftwareScene {
    TSoftwareDevice Device{TPresentParams{}};
    std::vector<uint32_t> Pixels;

    TSoftwareScene() {
        Device.Clear(0);
        (void)Device.BeginScene();
    }

    // Corners top left, top right, bottom right, bottom left as (x, y, u, v).
    void Quad(const std::array<std::array<float, 4>, 4>& corners, uint32_t diffuse = 0xFFFFFFFFu) {
        TVertex v[4];
        for (int i = 0; i < 4; ++i) {
            v[i].x = corners[i][0];
            v[i].y = corners[i][1];
            v[i].u = corners[i][2];
            v[i].v = corners[i][3];
            v[i].Diffuse = diffuse;
        }
        Device.DrawTriangleFan(v, 4);
    }

    // An axis-aligned rectangle with the whole texture on it.
    void Rect(float left, float top, float right, float bottom, uint32_t diffuse = 0xFFFFFFFFu) {
        Quad({{{left, top, 0, 0}, {right, top, 1, 0}, {right, bottom, 1, 1}, {left, bottom, 0, 1}}}, diffuse);
    }

    uint32_t At(int x, int y) {
        (void)Device.ReadBackBuffer(Pixels);
        return Pixels[static_cast<size_t>(y) * 800 + x];
    }
};

// A w x h opaque texture whose texel (x, y) is 0xFF00xxyy, so a pixel names the texel it shows.
inline std::shared_ptr<ITexture> CoordinateTexture(TSoftwareDevice& device, int w, int h) {
    std::vector<uint32_t> texels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            texels[static_cast<size_t>(y) * w + x] = 0xFF000000u | (x << 8) | y;
    }
    return device.CreateTexture(w, h, TTextureFormat::A8R8G8B8, texels.data(), w * 4);
}

inline uint32_t TexelName(int x, int y) {
    return 0xFF000000u | (x << 8) | y;
}
