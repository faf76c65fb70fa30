#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Platform/RenderDevice.hpp"
#include "platform/software/ISoftwarePresenter.hpp"
#include "platform/software/SimdSpan.hpp"
#include "platform/software/TSoftwareDrawList.hpp"

class TBandWorkers;
class TSoftwareTexture;

// The render device of our own rasteriser: the back buffer is an array of 0xAARRGGBB words in
// memory. Draws outside BeginScene/EndScene are ignored, as a hardware device rejects them; Clear
// works at any time. Without a presenter the device renders offscreen and Present does nothing.
//
// Clears and draws are kept in a list and drawn when the frame ends (EndScene, Present,
// ReadBackBuffer, Reset): a frame that covers enough pixels to pay for it is drawn in horizontal
// bands on every core, with the same pixels as in one band.
class TSoftwareDevice : public IRenderDevice {
public:
    // presenter may be nullptr; the device owns it.
    explicit TSoftwareDevice(const TPresentParams& params,
                             std::unique_ptr<ISoftwarePresenter> presenter = nullptr);
    ~TSoftwareDevice() override;

    TDeviceState TestCooperativeLevel() override { return TDeviceState::Ok; }
    bool Reset(const TPresentParams& params) override;
    int BackBufferWidth() const override { return m_width; }
    int BackBufferHeight() const override { return m_height; }
    int MaxTextureWidth() const override { return kMaxTextureSize; }

    std::shared_ptr<ITexture> CreateTexture(int width, int height, TTextureFormat format, const void* texels,
                                            int pitch) override;
    std::shared_ptr<ITexture> CreatePictureTexture(int width, int height, const uint32_t* words,
                                                   int pictureWidth, int pictureHeight) override;

    // WARNING: texture must have been made by a TSoftwareDevice.
    void SetTexture(const ITexture* texture) override;
    void SetSourceBlend(TBlendFactor factor) override { m_source = factor; }
    void SetDestBlend(TBlendFactor factor) override { m_dest = factor; }
    TBlendFactor SourceBlend() const override { return m_source; }
    TBlendFactor DestBlend() const override { return m_dest; }
    void SetFiltering(bool linear) override { m_linear = linear; }

    void Clear(uint32_t argb) override;
    bool BeginScene() override;
    void EndScene() override;
    void DrawTriangleFan(const TVertex* vertices, int count) override;
    void Present() override;

    bool ReadBackBuffer(std::vector<uint32_t>& pixels) override;

    // For measuring and testing. The span loops' instruction set: Plain or one that BestSimdLevel()
    // allows (the default is the best).
    void SetSimdLevel(TSimdLevel level) { m_simd = level; }
    // The bands a frame is drawn in: 0 (the default) decides per frame from its size, the cores and,
    // for a window, how long the frames before took; n > 0 always draws n bands, on as many threads
    // as there are cores.
    void SetBands(int bands) { m_bands = bands; }

    static constexpr int kMaxTextureSize = 4096;

private:
    void SizeBackBuffer(int width, int height);
    // Draws the kept draws into the back buffer.
    void Flush();
    int BandsFor(int64_t work);

    std::unique_ptr<ISoftwarePresenter> m_presenter;
    std::vector<uint32_t> m_backBuffer;
    int m_width = 0;
    int m_height = 0;
    TBlendFactor m_source = TBlendFactor::SrcAlpha;
    TBlendFactor m_dest = TBlendFactor::InvSrcAlpha;
    bool m_linear = false;
    std::shared_ptr<const TSoftwareTexture> m_texture;
    TSoftwareDrawList m_draws;
    TSimdLevel m_simd = BestSimdLevel();
    int m_bands = 0;
    // A window's frames are drawn in bands (see kOneThreadLimit).
    bool m_windowNeedsBands = false;
    // Started at the first frame drawn in bands.
    std::unique_ptr<TBandWorkers> m_workers;
    bool m_inScene = false;
};
