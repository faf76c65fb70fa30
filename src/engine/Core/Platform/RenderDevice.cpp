#include "engine/Core/Platform/RenderDevice.hpp"

int BytesPerTexel(TTextureFormat format) {
    switch (format) {
        case TTextureFormat::R8G8B8:
        case TTextureFormat::A8R8G8B8:
        case TTextureFormat::X8R8G8B8:
            return 4;
        case TTextureFormat::R5G6B5:
        case TTextureFormat::X1R5G5B5:
        case TTextureFormat::A1R5G5B5:
        case TTextureFormat::A4R4G4B4:
            return 2;
    }
    return 4;
}
