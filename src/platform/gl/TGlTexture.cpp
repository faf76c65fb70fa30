/*
 * Builds an OpenGL texture object from a CPU copy and deletes it again on destruction. Create
 * generates a name, binds it and uploads the copy's full ARGB level, so the texture stays bound
 * afterwards and the caller's binding changes. The destructor checks the weak alive token and
 * skips glDeleteTextures once its owner has dropped it.
 */
#include "platform/gl/TGlTexture.hpp"

#include <GL/glext.h>

TGlTexture::TGlTexture(std::shared_ptr<TSoftwareTexture> copy, std::weak_ptr<void> alive)
    : m_copy(std::move(copy)), m_alive(std::move(alive)) {}

std::shared_ptr<TGlTexture> TGlTexture::Create(std::shared_ptr<TSoftwareTexture> copy,
                                               std::weak_ptr<void> alive) {
    if (!copy)
        return nullptr;
    const int width = copy->Width(), height = copy->Height();
    // The object is made before the upload so that glGenTextures writes the name straight into the
    // texture the caller gets.
    std::shared_ptr<TGlTexture> texture(new TGlTexture(std::move(copy), std::move(alive)));
    glGenTextures(1, &texture->m_name);
    glBindTexture(GL_TEXTURE_2D, texture->m_name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Little-endian 0xAARRGGBB words are the bytes B, G, R, A.
    const std::vector<uint32_t> level = texture->m_copy->FullArgb();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, level.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With MAX_LEVEL 0 the single uploaded level is a complete texture, because no mipmaps are
    // made.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    return texture;
}

TGlTexture::~TGlTexture() {
    if (!m_alive.expired())
        glDeleteTextures(1, &m_name);
}
