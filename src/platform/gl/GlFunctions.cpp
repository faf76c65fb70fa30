/*
 * Resolves framebuffer entry points through SDL from the current context. Each core name is tried
 * first, then the same name with an EXT suffix.
 */
#include "platform/gl/GlFunctions.hpp"

#include <SDL.h>

#include <string>

namespace {

template <class T>
bool Find(T& function, const char* name) {
    function = reinterpret_cast<T>(SDL_GL_GetProcAddress(name));
    if (!function)
        function = reinterpret_cast<T>(SDL_GL_GetProcAddress((std::string(name) + "EXT").c_str()));
    return function != nullptr;
}

}  // namespace

bool TGlFunctions::Load() {
    // Stops at the first missing function, leaving the later pointers null.
    return Find(GenFramebuffers, "glGenFramebuffers") && Find(DeleteFramebuffers, "glDeleteFramebuffers") &&
           Find(BindFramebuffer, "glBindFramebuffer") &&
           Find(FramebufferTexture2D, "glFramebufferTexture2D") &&
           Find(CheckFramebufferStatus, "glCheckFramebufferStatus");
}
