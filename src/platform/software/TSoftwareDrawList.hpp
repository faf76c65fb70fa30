#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Core/Platform/RenderDevice.hpp"
#include "platform/software/SimdSpan.hpp"

class TSoftwareTexture;

// The draws of a frame, kept until the frame is needed and then drawn into the back buffer band by
// band: a band of rows replays every draw limited to its rows, so bands may be drawn on several
// threads at once and give, together, the frame that one band gives. The list keeps the textures
// it draws alive until it is cleared.
class TSoftwareDrawList {
public:
    void Clear(uint32_t argb);
    // texture may be nullptr (diffuse colour alone); the draw state is taken as it is now.
    void DrawFan(const TVertex* vertices, int count, std::shared_ptr<const TSoftwareTexture> texture,
                 TBlendFactor source, TBlendFactor dest, bool linear);

    bool Empty() const { return m_commands.empty(); }
    // How many draws are kept, to bound the list of a frame that is never shown.
    size_t Size() const { return m_commands.size(); }
    // About how many pixels the draws cover (a fill of the whole target counts an eighth: it is cheap).
    int64_t Work() const { return m_work; }

    // Replays every draw into rows first .. last - 1 of a width x height target.
    void Replay(uint32_t* pixels, int width, int height, int first, int last, TSimdLevel simd) const;
    // Forgets the draws and lets their textures go.
    void Reset();

    void SetTargetSize(int width, int height) {
        m_width = width;
        m_height = height;
    }

private:
    struct TCommand {
        bool IsClear = false;
        uint32_t ClearColor = 0;
        std::shared_ptr<const TSoftwareTexture> Texture;
        TBlendFactor Source = TBlendFactor::SrcAlpha;
        TBlendFactor Dest = TBlendFactor::InvSrcAlpha;
        bool Linear = false;
        int FirstVertex = 0;
        int VertexCount = 0;
    };

    std::vector<TCommand> m_commands;
    std::vector<TVertex> m_vertices;
    int64_t m_work = 0;
    int m_width = 0;
    int m_height = 0;
};
