/*
 * Forwards every IRenderDevice call unchanged to an owned inner device, so a derived device
 * overrides only the calls it changes and reaches the inner one through Inner(). Queries, texture
 * creation, state, scene and present calls all pass straight through, so textures and state live
 * in the inner device whatever the derived one skips.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/Core/Platform/RenderDevice.hpp"

// A render device that hands every call to another one: the base of devices that change what a few
// calls do (drawing only some frames, or none) and keep the inner device's state and textures whole.
class TForwardingRenderDevice : public IRenderDevice {
public:
    // Every method dereferences the inner device without a check, so inner must not be null.
    explicit TForwardingRenderDevice(std::unique_ptr<IRenderDevice> inner) : m_inner(std::move(inner)) {}

    TDeviceState TestCooperativeLevel() override { return m_inner->TestCooperativeLevel(); }
    bool Reset(const TPresentParams& params) override { return m_inner->Reset(params); }
    int BackBufferWidth() const override { return m_inner->BackBufferWidth(); }
    int BackBufferHeight() const override { return m_inner->BackBufferHeight(); }
    int MaxTextureWidth() const override { return m_inner->MaxTextureWidth(); }

    // Textures are made by the inner device, so they stay valid for it even while a derived device
    // draws nothing.
    std::shared_ptr<ITexture> CreateTexture(int width, int height, TTextureFormat format, const void* texels,
                                            int pitch) override {
        return m_inner->CreateTexture(width, height, format, texels, pitch);
    }
    std::shared_ptr<ITexture> CreatePictureTexture(int width, int height, const uint32_t* words,
                                                   int pictureWidth, int pictureHeight) override {
        return m_inner->CreatePictureTexture(width, height, words, pictureWidth, pictureHeight);
    }

    // State calls are never skipped here, so a derived device that drops draws can still keep the
    // inner device's state current.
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

    bool ReadBackBuffer(std::vector<uint32_t>& pixels) override { return m_inner->ReadBackBuffer(pixels); }

    // Lets a derived device call the inner one directly, past its own overrides, as
    // TPacedRenderDevice does for the calls it keeps.
    IRenderDevice& Inner() { return *m_inner; }

private:
    // Owned: the inner device is destroyed with this one.
    std::unique_ptr<IRenderDevice> m_inner;
};
