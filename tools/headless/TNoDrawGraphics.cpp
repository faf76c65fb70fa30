#include "TNoDrawGraphics.hpp"

#include "platform/common/TForwardingRenderDevice.hpp"

namespace {

// Forwards everything to a software device except the calls that touch the back buffer.
class TNoDrawDevice : public TForwardingRenderDevice {
public:
    using TForwardingRenderDevice::TForwardingRenderDevice;

    void Clear(uint32_t) override {}
    void DrawTriangleFan(const TVertex*, int) override {}
    void Present() override {}
};

}  // namespace

std::unique_ptr<IRenderDevice> TNoDrawGraphics::CreateDevice(TDeviceType type, IWindow* window,
                                                             const TPresentParams& params) {
    std::unique_ptr<IRenderDevice> inner = THeadlessGraphics::CreateDevice(type, window, params);
    if (!inner)
        return nullptr;
    return std::make_unique<TNoDrawDevice>(std::move(inner));
}
