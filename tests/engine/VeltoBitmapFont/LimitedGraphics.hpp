/*
 * Wraps the headless software graphics so that each device it creates reports a chosen largest
 * texture width, as an older card would, while the real software device does the work.
 * CreateDevice asks the owned THeadlessGraphics for a device and wraps a non-null result in
 * TDevice with the limit. A null result passes through as null. TDevice forwards every method it
 * overrides to the inner device unchanged, except MaxTextureWidth.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Platform/RenderDevice.hpp"
#include "platform/software/THeadlessGraphics.hpp"

// Software devices that claim a smaller largest texture, as an old graphics card would.
class TLimitedGraphics final : public IGraphics {
public:
    // The limit is stored as given, with no range check, and is shared by every device this object
    // creates.
    explicit TLimitedGraphics(int maxTextureWidth) : m_limit(maxTextureWidth) {}

    std::unique_ptr<IRenderDevice> CreateDevice(TDeviceType type, IWindow* window,
                                                const TPresentParams& params) override {
        std::unique_ptr<IRenderDevice> device = m_graphics.CreateDevice(type, window, params);
        return device ? std::make_unique<TDevice>(std::move(device), m_limit) : nullptr;
    }

private:
    class TDevice final : public IRenderDevice {
    public:
        TDevice(std::unique_ptr<IRenderDevice> inner, int limit)
            : m_inner(std::move(inner)), m_limit(limit) {}
        // This is the only answer that does not come from the inner device. For example, a font
        // asking for a 512 sheet under a 256 limit sees 256 and must shrink its sheet.
        int MaxTextureWidth() const override { return m_limit; }

        TDeviceState TestCooperativeLevel() override { return m_inner->TestCooperativeLevel(); }
        bool Reset(const TPresentParams& params) override { return m_inner->Reset(params); }
        int BackBufferWidth() const override { return m_inner->BackBufferWidth(); }
        int BackBufferHeight() const override { return m_inner->BackBufferHeight(); }
        std::shared_ptr<ITexture> CreateTexture(int width, int height, TTextureFormat format,
                                                const void* texels, int pitch) override {
            // The size is not compared with m_limit here, so the inner device still receives any
            // width it is asked for.
            return m_inner->CreateTexture(width, height, format, texels, pitch);
        }
        void SetTexture(const ITexture* texture) override { m_inner->SetTexture(texture); }
        void SetSourceBlend(TBlendFactor factor) override { m_inner->SetSourceBlend(factor); }
        void SetDestBlend(TBlendFactor factor) override { m_inner->SetDestBlend(factor); }
        TBlendFactor SourceBlend() const override { return m_inner->SourceBlend(); }
        TBlendFactor DestBlend() const override { return m_inner->DestBlend(); }
        void SetFiltering(bool linear) override { m_inner->SetFiltering(linear); }
        void Clear(uint32_t argb) override { m_inner->Clear(argb); }
        bool BeginScene() override { return m_inner->BeginScene(); }
        void EndScene() override { m_inner->EndScene(); }
        void DrawTriangleFan(const TVertex* vertices, int count) override {
            m_inner->DrawTriangleFan(vertices, count);
        }
        void Present() override { m_inner->Present(); }
        bool ReadBackBuffer(std::vector<uint32_t>& pixels) override {
            return m_inner->ReadBackBuffer(pixels);
        }

    private:
        // The wrapper owns the real device, so destroying the wrapper also destroys that device.
        std::unique_ptr<IRenderDevice> m_inner;
        int m_limit;
    };

    // The real devices come from here and live inside this object, so a test rig that uses this
    // graphics must be destroyed first.
    THeadlessGraphics m_graphics;
    int m_limit;
};
