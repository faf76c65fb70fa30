/*
 * Makes the software device for any type except Hardware, which yields nullptr; the window goes
 * unused.
 */
#include "platform/software/THeadlessGraphics.hpp"

#include "platform/software/TSoftwareDevice.hpp"

std::unique_ptr<IRenderDevice> THeadlessGraphics::CreateDevice(TDeviceType type, IWindow* /*window*/,
                                                               const TPresentParams& params) {
    if (type == TDeviceType::Hardware)
        return nullptr;
    return std::make_unique<TSoftwareDevice>(params);
}
