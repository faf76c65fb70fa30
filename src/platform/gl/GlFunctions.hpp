#pragma once

#include <GL/gl.h>
#include <GL/glext.h>

// The entry points beyond OpenGL 1.1 that the device uses (framebuffer objects), looked up in the
// current context. Core names first, then the EXT extension's.
struct TGlFunctions {
    PFNGLGENFRAMEBUFFERSPROC GenFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC FramebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus = nullptr;

    // false when a function is missing; requires a current context.
    [[nodiscard]] bool Load();
};
