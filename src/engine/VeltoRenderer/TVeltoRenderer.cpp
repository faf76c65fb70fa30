/*
 * Builds one quad and draws it through the attached screen: setters fill the four vertices,
 * ApplyTexCoords permutes the stored texture pairs by mirror and flip, Rotate and RotateScale move
 * positions in place, and DrawQuad lets the screen transform the vertices into its stream before
 * drawing a four-vertex triangle fan.
 */
#include "engine/VeltoRenderer/TVeltoRenderer.hpp"

#include <cmath>
#include <numbers>

#include "engine/VeltoScreen/TVeltoScreen.hpp"

namespace {

// Which stored pair each corner takes: plain, mirrored, flipped, both.
constexpr int kPairOrder[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {3, 2, 1, 0}, {2, 3, 0, 1}};

}  // namespace

TVeltoRenderer::TVeltoRenderer() {
    // No other method writes z or rhw, so every draw keeps these values.
    for (TVertex& v : m_vertices) {
        v.z = 0;
        v.rhw = 1;
    }
}

void TVeltoRenderer::AttachScreen(TVeltoScreen* screen) {
    m_screen = screen;
    // The screen pointer is already replaced here, so DrawQuad's device check then fails and
    // nothing draws.
    if (!screen || !screen->Device())
        return;
    m_device = screen->DeviceRef();
    m_mirror = false;
    m_flip = false;
    SetPositions({0, 0}, {100, 0}, {100, 100}, {0, 100});
    SetTexCoords({0, 0}, {1, 0}, {1, 1}, {0, 1});
    SetColors(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);
}

void TVeltoRenderer::SetPositions(TPoint topLeft, TPoint topRight, TPoint bottomRight, TPoint bottomLeft) {
    m_vertices[0].x = topLeft.x;
    m_vertices[0].y = topLeft.y;
    // The right and bottom edges grow by half a pixel: top right (100, 0) is stored as x = 100.5.
    m_vertices[1].x = topRight.x + 0.5f;
    m_vertices[1].y = topRight.y;
    m_vertices[2].x = bottomRight.x + 0.5f;
    m_vertices[2].y = bottomRight.y + 0.5f;
    m_vertices[3].x = bottomLeft.x;
    m_vertices[3].y = bottomLeft.y + 0.5f;
}

void TVeltoRenderer::SetTexCoords(TPoint topLeft, TPoint topRight, TPoint bottomRight, TPoint bottomLeft) {
    m_texCoords = {topLeft, topRight, bottomRight, bottomLeft};
    ApplyTexCoords();
}

// Unlike SetFlip, this re-applies the pairs at once.
void TVeltoRenderer::SetMirror(bool mirror) {
    m_mirror = mirror;
    ApplyTexCoords();
}

void TVeltoRenderer::ApplyTexCoords() {
    // Mirror adds 1 and flip adds 2; with flip only, the top-left corner takes the stored
    // bottom-left pair (index 3).
    const int* order = kPairOrder[(m_mirror ? 1 : 0) + (m_flip ? 2 : 0)];
    for (int k = 0; k < 4; ++k) {
        m_vertices[k].u = m_texCoords[order[k]].x;
        m_vertices[k].v = m_texCoords[order[k]].y;
    }
}

void TVeltoRenderer::SetColors(uint32_t topLeft, uint32_t topRight, uint32_t bottomRight,
                               uint32_t bottomLeft) {
    m_vertices[0].Diffuse = topLeft;
    m_vertices[1].Diffuse = topRight;
    m_vertices[2].Diffuse = bottomRight;
    m_vertices[3].Diffuse = bottomLeft;
}

void TVeltoRenderer::SetTexture(const ITexture* texture) {
    if (m_device)
        m_device->SetTexture(texture);
}

void TVeltoRenderer::Rotate(float cx, float cy, float angle) {
    // Degrees become radians, and the math runs in double before narrowing back to float; 90
    // degrees takes (1, 0) to (0, 1), clockwise with y pointing down.
    const double a = angle * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    for (TVertex& v : m_vertices) {
        const double dx = double(v.x) - cx, dy = double(v.y) - cy;
        v.x = static_cast<float>(c * dx - s * dy + cx);
        v.y = static_cast<float>(s * dx + c * dy + cy);
    }
}

void TVeltoRenderer::RotateScale(float cx, float cy, float angle, float scaleX, float scaleY) {
    const double a = angle * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    // The scale applies to the offset before the rotation: scaleX 2 at angle 0 puts a corner 10
    // right of the centre at cx + 20.
    for (TVertex& v : m_vertices) {
        const double dx = double(v.x) - cx, dy = double(v.y) - cy;
        v.x = static_cast<float>(cx + c * scaleX * dx - s * scaleY * dy);
        v.y = static_cast<float>(cy + s * scaleX * dx + c * scaleY * dy);
    }
}

void TVeltoRenderer::DrawQuad() {
    // A screen without a device (or after Finalize) has nothing to draw on.
    if (!m_screen || !m_device || m_screen->Device() != m_device.get())
        return;
    // The screen changes m_vertices in place, so drawing again without resetting positions and
    // colours applies its transform and colour a second time.
    m_screen->SubmitVertices(m_vertices.data(), 4);
    // The fan reads the screen's stream, which SubmitVertices has just filled, so the submit has
    // to come first.
    m_device->DrawTriangleFan(m_screen->Stream(), 4);
}
