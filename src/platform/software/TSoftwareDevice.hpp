#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Platform/RenderDevice.hpp"
#include "platform/software/ISoftwarePresenter.hpp"
#include "platform/software/TSoftwareRasterizer.hpp"

// The render device of our own rasteriser: the back buffer is an array of 0xAARRGGBB words in
// memory. Draws outside BeginScene/EndScene are ignored, as a hardware device rejects them; Clear
// works at any time. Without a presenter the device renders offscreen and Present does nothing.
class TSoftwareDevice : public IRenderDevice {
public:
    // presenter may be nullptr; the device owns it.
    explicit TSoftwareDevice(const TPresentParams& params,
                             std::unique_ptr<ISoftwarePresenter> presenter = nullptr);

    TDeviceState TestCooperativeLevel() override { return TDeviceState::Ok; }
    bool Reset(const TPresentParams& params) override;
    int BackBufferWidth() const override { return m_width; }
    int BackBufferHeight() const override { return m_height; }
    int MaxTextureWidth() const override { return kMaxTextureSize; }

    std::shared_ptr<ITexture> CreateTexture(int width, int height, TTextureFormat format, const void* texels,
                                            int pitch) override;

    // WARNING: texture must have been made by a TSoftwareDevice.
    void SetTexture(const ITexture* texture) override;
    void SetSourceBlend(TBlendFactor factor) override;
    void SetDestBlend(TBlendFactor factor) override;
    TBlendFactor SourceBlend() const override { return m_source; }
    TBlendFactor DestBlend() const override { return m_dest; }
    void SetFiltering(bool linear) override { m_rasterizer.SetLinear(linear); }

    void Clear(uint32_t argb) override;
    bool BeginScene() override;
    void EndScene() override { m_inScene = false; }
    void DrawTriangleFan(const TVertex* vertices, int count) override;
    void Present() override;

    bool ReadBackBuffer(std::vector<uint32_t>& pixels) override;

    static constexpr int kMaxTextureSize = 4096;

private:
    void SizeBackBuffer(int width, int height);

    std::unique_ptr<ISoftwarePresenter> m_presenter;
    std::vector<uint32_t> m_backBuffer;
    int m_width = 0;
    int m_height = 0;
    TBlendFactor m_source = TBlendFactor::SrcAlpha;
    TBlendFactor m_dest = TBlendFactor::InvSrcAlpha;
    TSoftwareRasterizer m_rasterizer;
    bool m_inScene = false;
};
