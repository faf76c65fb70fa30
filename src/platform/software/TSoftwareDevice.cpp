#include "platform/software/TSoftwareDevice.hpp"

#include <algorithm>

#include "platform/software/TSoftwareTexture.hpp"

TSoftwareDevice::TSoftwareDevice(const TPresentParams& params, std::unique_ptr<ISoftwarePresenter> presenter)
    : m_presenter(std::move(presenter)) {
    SizeBackBuffer(params.Width, params.Height);
    m_rasterizer.SetBlend(m_source, m_dest);
    if (m_presenter && !params.Windowed)
        (void)m_presenter->SetFullScreen(true);
}

void TSoftwareDevice::SizeBackBuffer(int width, int height) {
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
    m_backBuffer.assign(static_cast<size_t>(m_width) * m_height, 0u);
    m_rasterizer.SetTarget(m_backBuffer.data(), m_width, m_height);
}

bool TSoftwareDevice::Reset(const TPresentParams& params) {
    if (m_presenter && !m_presenter->SetFullScreen(!params.Windowed))
        return false;
    SizeBackBuffer(params.Width, params.Height);
    m_inScene = false;
    return true;
}

std::shared_ptr<ITexture> TSoftwareDevice::CreateTexture(int width, int height, TTextureFormat format,
                                                         const void* texels, int pitch) {
    if (width > kMaxTextureSize || height > kMaxTextureSize)
        return nullptr;
    return TSoftwareTexture::Create(width, height, format, texels, pitch);
}

void TSoftwareDevice::SetTexture(const ITexture* texture) {
    m_rasterizer.SetTexture(static_cast<const TSoftwareTexture*>(texture));
}

void TSoftwareDevice::SetSourceBlend(TBlendFactor factor) {
    m_source = factor;
    m_rasterizer.SetBlend(m_source, m_dest);
}

void TSoftwareDevice::SetDestBlend(TBlendFactor factor) {
    m_dest = factor;
    m_rasterizer.SetBlend(m_source, m_dest);
}

void TSoftwareDevice::Clear(uint32_t argb) {
    std::fill(m_backBuffer.begin(), m_backBuffer.end(), argb);
}

bool TSoftwareDevice::BeginScene() {
    if (m_inScene)
        return false;
    m_inScene = true;
    return true;
}

void TSoftwareDevice::DrawTriangleFan(const TVertex* vertices, int count) {
    if (m_inScene)
        m_rasterizer.DrawFan(vertices, count);
}

void TSoftwareDevice::Present() {
    if (m_presenter)
        m_presenter->Present(m_backBuffer.data(), m_width, m_height);
}

bool TSoftwareDevice::ReadBackBuffer(std::vector<uint32_t>& pixels) {
    pixels = m_backBuffer;
    return true;
}
