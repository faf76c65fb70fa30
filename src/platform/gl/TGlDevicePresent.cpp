// Showing the offscreen back buffer, or a picture from the CPU, in the window.
#include <SDL.h>

#include "engine/Core/Letterbox.hpp"
#include "platform/common/FirstFrameReport.hpp"
#include "platform/gl/TGlDevice.hpp"

void TGlDevice::Present() {
    PresentTexture(m_colorTexture);
    NoteFramePresented();
}

void TGlDevice::ShowPicture(const uint32_t* argb, int width, int height) {
    GLuint picture = 0;
    glGenTextures(1, &picture);
    glBindTexture(GL_TEXTURE_2D, picture);
    // Rows of words, row 0 the picture's top: the same layout the back buffer texture has.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, argb);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    PresentTexture(picture);
    glDeleteTextures(1, &picture);
    glBindTexture(GL_TEXTURE_2D, m_boundTexture);
}

void TGlDevice::PresentTexture(GLuint texture) {
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(m_window, &drawableWidth, &drawableHeight);
    const TLetterbox box = TLetterbox::Fit(drawableWidth, drawableHeight, m_width, m_height);

    m_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // GL's window origin is the bottom left: the box's top in window pixels is its high y.
    glViewport(box.X, drawableHeight - box.Y - box.Height, box.Width, box.Height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The draws' texel bias must not shift the picture.
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Row 0 of the texture is the picture's top.
    glBegin(GL_TRIANGLE_FAN);
    glColor4ub(255, 255, 255, 255);
    glTexCoord2f(0, 1);
    glVertex2f(-1, -1);
    glTexCoord2f(1, 1);
    glVertex2f(1, -1);
    glTexCoord2f(1, 0);
    glVertex2f(1, 1);
    glTexCoord2f(0, 0);
    glVertex2f(-1, 1);
    glEnd();
    SDL_GL_SwapWindow(m_window);

    glPopMatrix();
    glEnable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, m_boundTexture);
    BindBackBuffer();
}
