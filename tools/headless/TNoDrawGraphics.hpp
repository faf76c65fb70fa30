#pragma once

#include "platform/software/THeadlessGraphics.hpp"

// Headless graphics whose devices keep textures (the pixel collision test reads them) but draw
// nothing: clearing, drawing and presenting do nothing, and the back buffer stays black. For long
// logic runs, where the frames' pictures are not wanted.
class TNoDrawGraphics : public THeadlessGraphics {
public:
    std::unique_ptr<IRenderDevice> CreateDevice(TDeviceType type, IWindow* window,
                                                const TPresentParams& params) override;
};
