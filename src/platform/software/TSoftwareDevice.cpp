#include "platform/software/TSoftwareDevice.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/software/TBandWorkers.hpp"
#include "platform/software/TSoftwareTexture.hpp"

namespace {

// Below this many pixels a frame is drawn on the calling thread alone: waking the other threads
// costs about as much as they would save.
constexpr int64_t kParallelWork = 150'000;
// A band of fewer rows repeats too much of every draw's set-up for its few pixels.
constexpr int kMinBandRows = 32;
// Bands per thread: a thread that finishes early takes another band.
constexpr int kBandsPerThread = 2;
// A window's frames come at most 120 times a second, so there one thread only has to keep up: the
// others would draw a frame sooner but cost more processor time in all (they must be woken, and each
// brings its own share of the pictures into its cache). Bands start once a frame on one thread took
// most of a frame's time, and stop once a frame in bands took so little that one thread would have
// kept within it.
constexpr std::chrono::microseconds kOneThreadLimit{5000};
// A frame that is never shown is still drawn now and then, so that its list stays short.
constexpr size_t kMaxKeptDraws = 65536;

// Asked once: the C library reads a file of the system's for every question, and frames ask for it.
int CoreCount() {
    static const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return cores;
}

}  // namespace

TSoftwareDevice::TSoftwareDevice(const TPresentParams& params, std::unique_ptr<ISoftwarePresenter> presenter)
    : m_presenter(std::move(presenter)) {
    SizeBackBuffer(params.Width, params.Height);
    if (m_presenter && !params.Windowed)
        (void)m_presenter->SetFullScreen(true);
}

TSoftwareDevice::~TSoftwareDevice() = default;

void TSoftwareDevice::SizeBackBuffer(int width, int height) {
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
    m_backBuffer.assign(static_cast<size_t>(m_width) * m_height, 0u);
    m_draws.SetTargetSize(m_width, m_height);
}

bool TSoftwareDevice::Reset(const TPresentParams& params) {
    Flush();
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

std::shared_ptr<ITexture> TSoftwareDevice::CreatePictureTexture(int width, int height, const uint32_t* words,
                                                                int pictureWidth, int pictureHeight) {
    if (width > kMaxTextureSize || height > kMaxTextureSize)
        return nullptr;
    return TSoftwareTexture::CreatePicture(width, height, words, pictureWidth, pictureHeight);
}

void TSoftwareDevice::SetTexture(const ITexture* texture) {
    // The list keeps the texture of every kept draw alive, even when its owner lets it go.
    m_texture = texture ? static_cast<const TSoftwareTexture*>(texture)->shared_from_this() : nullptr;
}

void TSoftwareDevice::Clear(uint32_t argb) {
    m_draws.Clear(argb);
}

bool TSoftwareDevice::BeginScene() {
    if (m_inScene)
        return false;
    m_inScene = true;
    return true;
}

void TSoftwareDevice::EndScene() {
    m_inScene = false;
    Flush();
}

void TSoftwareDevice::DrawTriangleFan(const TVertex* vertices, int count) {
    if (!m_inScene)
        return;
    m_draws.DrawFan(vertices, count, m_texture, m_source, m_dest, m_linear);
    if (m_draws.Size() >= kMaxKeptDraws)
        Flush();
}

void TSoftwareDevice::Present() {
    Flush();
    if (m_presenter)
        m_presenter->Present(m_backBuffer.data(), m_width, m_height);
}

bool TSoftwareDevice::ReadBackBuffer(std::vector<uint32_t>& pixels) {
    Flush();
    pixels = m_backBuffer;
    return true;
}

int TSoftwareDevice::BandsFor(int64_t work) {
    if (m_bands > 0)
        return std::min(m_bands, m_height);
    const int cores = CoreCount();
    if (cores == 1 || work < kParallelWork || (m_presenter && !m_windowNeedsBands))
        return 1;
    return std::clamp(m_height / kMinBandRows, 1, cores * kBandsPerThread);
}

void TSoftwareDevice::Flush() {
    if (m_draws.Empty())
        return;
    const int bands = BandsFor(m_draws.Work());
    const auto start = std::chrono::steady_clock::now();
    if (bands == 1) {
        m_draws.Replay(m_backBuffer.data(), m_width, m_height, 0, m_height, m_simd);
    } else {
        if (!m_workers)
            m_workers = std::make_unique<TBandWorkers>(CoreCount() - 1);
        // Rows are shared out evenly; band b gets rows [b h / n, (b + 1) h / n).
        m_workers->Run(bands, [&](int band) {
            const int first = static_cast<int>(int64_t(band) * m_height / bands);
            const int last = static_cast<int>(int64_t(band + 1) * m_height / bands);
            m_draws.Replay(m_backBuffer.data(), m_width, m_height, first, last, m_simd);
        });
    }
    const auto took = std::chrono::steady_clock::now() - start;
    if (bands == 1 && took > kOneThreadLimit)
        m_windowNeedsBands = true;
    else if (bands > 1 && took * m_workers->Threads() < kOneThreadLimit)
        m_windowNeedsBands = false;
    m_draws.Reset();
}
