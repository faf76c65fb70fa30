#pragma once

#include <memory>

#include <GL/gl.h>

#include "engine/Core/Platform/RenderDevice.hpp"
#include "platform/software/TSoftwareTexture.hpp"

// A texture of the OpenGL device: a GL texture object plus the CPU copy that Texels() reads. The
// GL object is deleted with the texture while its device's context lives (alive); once the device
// is gone the context took the object with it.
class TGlTexture : public ITexture {
public:
    // Uploads the copy's texels; nullptr when there is no copy.
    static std::shared_ptr<TGlTexture> Create(std::shared_ptr<TSoftwareTexture> copy,
                                              std::weak_ptr<void> alive);
    ~TGlTexture() override;

    int Width() const override { return m_copy->Width(); }
    int Height() const override { return m_copy->Height(); }
    TTextureFormat Format() const override { return m_copy->Format(); }
    const uint8_t* Texels() const override { return m_copy->Texels(); }
    int Pitch() const override { return m_copy->Pitch(); }

    GLuint Name() const { return m_name; }

private:
    TGlTexture(std::shared_ptr<TSoftwareTexture> copy, std::weak_ptr<void> alive);

    std::shared_ptr<TSoftwareTexture> m_copy;
    std::weak_ptr<void> m_alive;
    GLuint m_name = 0;
};
