// Showing the offscreen back buffer in the window.
#include <SDL.h>

#include "engine/Core/Letterbox.hpp"
#include "platform/common/FirstFrameReport.hpp"
#include "platform/gl/TGlDevice.hpp"

void TGlDevice::Present() {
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
    glBindTexture(GL_TEXTURE_2D, m_colorTexture);
    // Row 0 of the back buffer is the picture's top.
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
    NoteFramePresented();

    glPopMatrix();
    glEnable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, m_boundTexture);
    BindBackBuffer();
}
