#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/software/TSoftwareDevice.hpp"

// A frame of a few hundred draws of every kind the device knows, made from a seed: engine tiles at
// scale 1 (plain, mirrored, flipped), scaled and turned quads, quads off the edges, texture
// coordinates outside the texture, fans of 3 to 6 vertices, every blend factor pair, white, grey,
// coloured and per-corner diffuse colours, nearest and bilinear texels, textures of odd sizes.
class TRandomScene {
public:
    explicit TRandomScene(uint32_t seed) : m_random(seed) {}

    // Draws the frame on device (cleared first) and returns its pixels.
    std::vector<uint32_t> DrawOn(TSoftwareDevice& device) {
        std::mt19937 random = m_random;
        std::vector<std::shared_ptr<ITexture>> textures;
        for (const auto& [w, h] : {std::pair{1, 1}, {7, 5}, {64, 64}, {256, 128}, {1024, 8}, {32, 300}})
            textures.push_back(Texture(device, w, h, w, h, random));
        // Pictures in power-of-two textures, with margins of transparent black.
        textures.push_back(Texture(device, 64, 64, 40, 50, random));
        textures.push_back(Texture(device, 256, 16, 200, 16, random));
        device.Clear(Word(random));
        (void)device.BeginScene();
        for (int i = 0; i < 250; ++i) {
            if (Roll(random, 60) == 0)
                device.Clear(Word(random));
            const int texture = Roll(random, static_cast<int>(textures.size()) + 1);
            device.SetTexture(texture < static_cast<int>(textures.size()) ? textures[texture].get()
                                                                          : nullptr);
            const TBlendFactor factors[] = {TBlendFactor::SrcAlpha, TBlendFactor::InvSrcAlpha,
                                            TBlendFactor::One, TBlendFactor::Zero};
            // Mostly the blends the game draws with (and the faster loops take), now and then any pair.
            if (Roll(random, 4) == 0) {
                device.SetSourceBlend(static_cast<TBlendFactor>(Roll(random, 10)));
                device.SetDestBlend(static_cast<TBlendFactor>(Roll(random, 10)));
            } else {
                device.SetSourceBlend(factors[Roll(random, 3) == 0 ? 2 : 0]);
                device.SetDestBlend(factors[1 + Roll(random, 3)]);
            }
            device.SetFiltering(Roll(random, 8) == 0);
            DrawShape(device, random);
        }
        device.EndScene();
        std::vector<uint32_t> pixels;
        (void)device.ReadBackBuffer(pixels);
        return pixels;
    }

private:
    static int Roll(std::mt19937& random, int n) {
        return static_cast<int>(random() % static_cast<uint32_t>(n));
    }
    static uint32_t Word(std::mt19937& random) { return random(); }
    static float Between(std::mt19937& random, float low, float high) {
        return low + (high - low) * static_cast<float>(random() % 100000) / 100000.f;
    }

    // A w x h texture with a picture of pictureW x pictureH at its top left, 0 elsewhere.
    static std::shared_ptr<ITexture> Texture(TSoftwareDevice& device, int w, int h, int pictureW,
                                             int pictureH, std::mt19937& random) {
        std::vector<uint32_t> texels(static_cast<size_t>(w) * h, 0u);
        for (int y = 0; y < pictureH; ++y) {
            for (int x = 0; x < pictureW; ++x) {
                const uint32_t word = random();
                // Opaque, clear and in-between alpha, as the game's pictures have.
                const uint32_t alpha = (word >> 30) == 0 ? 0 : (word >> 30) == 1 ? 0xFF : (word >> 22) & 0xFF;
                texels[static_cast<size_t>(y) * w + x] = (alpha << 24) | (word & 0xFFFFFF);
            }
        }
        return device.CreateTexture(w, h, TTextureFormat::A8R8G8B8, texels.data(), w * 4);
    }

    static uint32_t Diffuse(std::mt19937& random) {
        switch (Roll(random, 4)) {
            case 0:
                return 0xFFFFFFFFu;
            case 1:
                return 0xFEFEFEFEu;
            case 2:
                return 0x01010101u * static_cast<uint32_t>(Roll(random, 256));
            default:
                return random();
        }
    }

    void DrawShape(TSoftwareDevice& device, std::mt19937& random) {
        TVertex v[6];
        int count = 4;
        const uint32_t diffuse = Diffuse(random);
        const bool gouraud = Roll(random, 10) == 0;
        const float x = static_cast<float>(Roll(random, 900) - 50),
                    y = static_cast<float>(Roll(random, 700) - 50);
        const float w = static_cast<float>(1 + Roll(random, 300)),
                    h = static_cast<float>(1 + Roll(random, 200));
        // The texture rectangle: a tile, maybe mirrored or flipped, now and then reaching outside.
        float u0 = Between(random, 0, 0.5f), u1 = Between(random, 0.5f, 1), v0 = Between(random, 0, 0.5f),
              v1 = Between(random, 0.5f, 1);
        if (Roll(random, 8) == 0) {
            u0 -= 0.3f;
            v1 += 0.4f;
        }
        if (Roll(random, 3) == 0)
            std::swap(u0, u1);
        if (Roll(random, 4) == 0)
            std::swap(v0, v1);
        switch (Roll(random, 4)) {
            case 0:
            case 1: {
                // The engine's tile: left and top edges out by half a pixel, turned and scaled now and then.
                const float xs[4] = {x - 0.5f, x + w, x + w, x - 0.5f},
                            ys[4] = {y - 0.5f, y - 0.5f, y + h, y + h};
                const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
                const bool turned = Roll(random, 2) == 0;
                const double angle = turned ? Between(random, 0, 360) * M_PI / 180 : 0;
                const double scale = turned ? Between(random, 0.3f, 2.5f) : 1;
                const double cx = x + w / 2, cy = y + h / 2;
                for (int i = 0; i < 4; ++i) {
                    const double dx = (xs[i] - cx) * scale, dy = (ys[i] - cy) * scale;
                    v[i].x = static_cast<float>(cx + std::cos(angle) * dx - std::sin(angle) * dy);
                    v[i].y = static_cast<float>(cy + std::sin(angle) * dx + std::cos(angle) * dy);
                    v[i].u = us[i];
                    v[i].v = vs[i];
                }
                break;
            }
            case 2: {
                // A tile with its exact texel size: a 1:1 copy of part of the texture.
                const float xs[4] = {x, x + w, x + w, x}, ys[4] = {y, y, y + h, y + h};
                const float us[4] = {0, w / 1024, w / 1024, 0}, vs[4] = {0, 0, h / 300, h / 300};
                for (int i = 0; i < 4; ++i) {
                    v[i].x = xs[i];
                    v[i].y = ys[i];
                    v[i].u = us[i];
                    v[i].v = vs[i];
                }
                break;
            }
            default: {
                // A fan of 3 to 6 corners around a centre.
                count = 3 + Roll(random, 4);
                for (int i = 0; i < count; ++i) {
                    const double a = (i * 2 * M_PI) / count + Between(random, 0, 0.5f);
                    v[i].x = static_cast<float>(x + w * std::cos(a));
                    v[i].y = static_cast<float>(y + h * std::sin(a));
                    v[i].u = Between(random, -0.1f, 1.1f);
                    v[i].v = Between(random, -0.1f, 1.1f);
                }
                break;
            }
        }
        for (int i = 0; i < count; ++i)
            v[i].Diffuse = gouraud ? random() : diffuse;
        device.DrawTriangleFan(v, count);
    }

    std::mt19937 m_random;
};
