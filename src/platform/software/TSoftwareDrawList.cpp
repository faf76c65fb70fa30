/*
 * Records clears and fans as commands, with the fans' vertices pooled in one array, and keeps a
 * rough count of the pixels they cover. Replay is const and writes only the rows it is given,
 * which lets the device run it for several bands at once before Reset empties the list.
 * SetTargetSize must come before recording, since clear costs and bounding boxes are measured
 * against that size.
 */
#include "platform/software/TSoftwareDrawList.hpp"

#include <algorithm>
#include <cmath>

#include "platform/software/TSoftwareRasterizer.hpp"
#include "platform/software/TSoftwareTexture.hpp"

void TSoftwareDrawList::Clear(uint32_t argb) {
    TCommand command;
    command.IsClear = true;
    command.ClearColor = argb;
    m_commands.push_back(std::move(command));
    // A clear counts an eighth of the target: on 800 x 600 that adds 480000 / 8 = 60000.
    m_work += int64_t(m_width) * m_height / 8;
}

void TSoftwareDrawList::DrawFan(const TVertex* vertices, int count,
                                std::shared_ptr<const TSoftwareTexture> texture, TBlendFactor source,
                                TBlendFactor dest, bool linear) {
    // Fewer than three vertices make no triangle, so nothing is kept and no work is added.
    if (count < 3)
        return;
    TCommand command;
    command.Texture = std::move(texture);
    command.Source = source;
    command.Dest = dest;
    command.Linear = linear;
    // An index rather than a pointer, because m_vertices moves its storage as it grows.
    command.FirstVertex = static_cast<int>(m_vertices.size());
    command.VertexCount = count;
    m_vertices.insert(m_vertices.end(), vertices, vertices + count);
    m_commands.push_back(std::move(command));
    // The bounding box on the target; NaN corners count as nothing.
    float left = vertices[0].x, right = left, top = vertices[0].y, bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, vertices[i].x);
        right = std::max(right, vertices[i].x);
        top = std::min(top, vertices[i].y);
        bottom = std::max(bottom, vertices[i].y);
    }
    // Each side is clamped before subtracting, so only the visible part counts: x from -100 to 50
    // on an 800-wide target gives w = 50 - 0 = 50.
    const double w = std::clamp<double>(right, 0, m_width) - std::clamp<double>(left, 0, m_width);
    const double h = std::clamp<double>(bottom, 0, m_height) - std::clamp<double>(top, 0, m_height);
    if (w > 0 && h > 0)
        m_work += static_cast<int64_t>(w * h);
}

void TSoftwareDrawList::Replay(uint32_t* pixels, int width, int height, int first, int last,
                               TSimdLevel simd) const {
    TSoftwareRasterizer rasterizer;
    rasterizer.SetTarget(pixels, width, height);
    rasterizer.SetRows(first, last);
    rasterizer.SetSimdLevel(simd);
    // The same clamps as SetRows, so a clear fills exactly the rows this band's draws may touch
    // and never another band's.
    const int firstRow = std::clamp(first, 0, height);
    const int lastRow = std::clamp(last, firstRow, height);
    const size_t rowsBegin = static_cast<size_t>(firstRow) * width;
    const size_t rowsEnd = static_cast<size_t>(lastRow) * width;
    for (const TCommand& command : m_commands) {
        if (command.IsClear) {
            std::fill(pixels + rowsBegin, pixels + rowsEnd, command.ClearColor);
            continue;
        }
        // The rasteriser is fresh for each Replay, and every command carries its own state, so all
        // of it is set again per draw.
        rasterizer.SetTexture(command.Texture.get());
        rasterizer.SetBlend(command.Source, command.Dest);
        rasterizer.SetLinear(command.Linear);
        rasterizer.DrawFan(m_vertices.data() + command.FirstVertex, command.VertexCount);
    }
}

void TSoftwareDrawList::Reset() {
    m_commands.clear();
    m_vertices.clear();
    m_work = 0;
}
