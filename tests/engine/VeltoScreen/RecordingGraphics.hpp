#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Platform/RenderDevice.hpp"
#include "platform/software/TSoftwareDevice.hpp"

// A software device whose cooperative level a test sets, counting resets and presents. While the
// device is not Ok it ignores drawing and clearing, as a lost device does.
class TLosableDevice : public TSoftwareDevice {
public:
    using TSoftwareDevice::TSoftwareDevice;

    TDeviceState TestCooperativeLevel() override { return State; }
    bool Reset(const TPresentParams& params) override {
        ++Resets;
        LastParams = params;
        if (FailResets)
            return false;
        State = TDeviceState::Ok;
        return TSoftwareDevice::Reset(params);
    }
    void Clear(uint32_t argb) override {
        if (State == TDeviceState::Ok)
            TSoftwareDevice::Clear(argb);
    }
    bool BeginScene() override { return State == TDeviceState::Ok && TSoftwareDevice::BeginScene(); }
    void Present() override { ++Presents; }

    TDeviceState State = TDeviceState::Ok;
    bool FailResets = false;
    int Resets = 0;
    int Presents = 0;
    TPresentParams LastParams;
};

// Makes TLosableDevices and remembers every request; device types listed in Refuse get nullptr.
class TRecordingGraphics : public IGraphics {
public:
    std::unique_ptr<IRenderDevice> CreateDevice(TDeviceType type, IWindow* window,
                                                const TPresentParams& params) override {
        Requests.push_back({type, window, params});
        for (TDeviceType refused : Refuse) {
            if (refused == type)
                return nullptr;
        }
        auto device = std::make_unique<TLosableDevice>(params);
        Last = device.get();
        return device;
    }
    void Beep() override { ++Beeps; }

    struct TRequest {
        TDeviceType Type;
        IWindow* Window;
        TPresentParams Params;
    };
    std::vector<TRequest> Requests;
    std::vector<TDeviceType> Refuse;
    TLosableDevice* Last = nullptr;
    int Beeps = 0;
};
