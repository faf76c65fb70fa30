#include "TNoDrawGraphics.hpp"

namespace {

// Forwards everything to a software device except the calls that touch the back buffer.
class TNoDrawDevice : public IRenderDevice {
public:
    explicit TNoDrawDevice(std::unique_ptr<IRenderDevice> inner) : m_inner(std::move(inner)) {}

    TDeviceState TestCooperativeLevel() override { return m_inner->TestCooperativeLevel(); }
    bool Reset(const TPresentParams& params) override { return m_inner->Reset(params); }
    int BackBufferWidth() const override { return m_inner->BackBufferWidth(); }
    int BackBufferHeight() const override { return m_inner->BackBufferHeight(); }
    int MaxTextureWidth() const override { return m_inner->MaxTextureWidth(); }
    std::shared_ptr<ITexture> CreateTexture(int width, int height, TTextureFormat format, const void* texels,
                                            int pitch) override {
        return m_inner->CreateTexture(width, height, format, texels, pitch);
    }
    std::shared_ptr<ITexture> CreatePictureTexture(int width, int height, const uint32_t* words,
                                                   int pictureWidth, int pictureHeight) override {
        return m_inner->CreatePictureTexture(width, height, words, pictureWidth, pictureHeight);
    }
    void SetTexture(const ITexture* texture) override { m_inner->SetTexture(texture); }
    void SetSourceBlend(TBlendFactor factor) override { m_inner->SetSourceBlend(factor); }
    void SetDestBlend(TBlendFactor factor) override { m_inner->SetDestBlend(factor); }
    TBlendFactor SourceBlend() const override { return m_inner->SourceBlend(); }
    TBlendFactor DestBlend() const override { return m_inner->DestBlend(); }
    void SetFiltering(bool linear) override { m_inner->SetFiltering(linear); }
    void Clear(uint32_t) override {}
    bool BeginScene() override { return m_inner->BeginScene(); }
    void EndScene() override { m_inner->EndScene(); }
    void DrawTriangleFan(const TVertex*, int) override {}
    void Present() override {}
    bool ReadBackBuffer(std::vector<uint32_t>& pixels) override { return m_inner->ReadBackBuffer(pixels); }

private:
    std::unique_ptr<IRenderDevice> m_inner;
};

}  // namespace

std::unique_ptr<IRenderDevice> TNoDrawGraphics::CreateDevice(TDeviceType type, IWindow* window,
                                                             const TPresentParams& params) {
    std::unique_ptr<IRenderDevice> inner = THeadlessGraphics::CreateDevice(type, window, params);
    if (!inner)
        return nullptr;
    return std::make_unique<TNoDrawDevice>(std::move(inner));
}
