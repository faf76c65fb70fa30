#include "engine/VeltoImageList/TImageListItem.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/Core/Color.hpp"
#include "engine/Core/HostPath.hpp"
#include "engine/Core/Platform/Application.hpp"
#include "engine/VeltoImageList/TImageListCollection.hpp"
#include "engine/VeltoImageList/TVeltoImageList.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"

namespace {

std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The folder of the running program: relative picture paths are taken from there.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : exe.parent_path();
}

std::string PictureClassForExtension(const std::string& extension) {
    const std::string ext = Lower(extension);
    if (ext == "bmp")
        return "TBitmap";
    if (ext == "png")
        return "TPNGObject";
    if (ext == "ico")
        return "TIcon";
    if (ext == "emf" || ext == "wmf")
        return "TMetafile";
    return {};
}

int PowerOfTwoAtLeast(int size) {
    int result = 2;
    while (result < size)
        result *= 2;
    return result;
}

}  // namespace

TVeltoImageList* TImageListItem::ImageList() const {
    return m_collection.Owner();
}

bool TImageListItem::HasScreen() const {
    return ImageList() && ImageList()->VeltoScreen();
}

void TImageListItem::Assign(const TImageListItem& source) {
    m_name = source.m_name;
    m_picture = source.m_picture;
    m_imageWidth = source.m_imageWidth;
    m_imageHeight = source.m_imageHeight;
    m_tileWidth = source.m_tileWidth;
    m_tileHeight = source.m_tileHeight;
    m_tileColumns = source.m_tileColumns;
    m_tileRows = source.m_tileRows;
    m_textureWidth = source.m_textureWidth;
    m_textureHeight = source.m_textureHeight;
    m_transparentColor = source.m_transparentColor;
    m_transparent = source.m_transparent;
    m_filepath = source.m_filepath;
}

void TImageListItem::SetPicture(const TPicture& picture) {
    m_picture = picture;
    m_imageWidth = picture.Width();
    m_imageHeight = picture.Height();
    m_tileWidth = m_imageWidth;
    m_tileHeight = m_imageHeight;
    m_tileColumns = m_tileWidth ? 1 : 0;
    m_tileRows = m_tileHeight ? 1 : 0;
    PowerOfTwoTextureSize();
}

void TImageListItem::PowerOfTwoTextureSize() {
    m_textureWidth = PowerOfTwoAtLeast(m_imageWidth);
    m_textureHeight = PowerOfTwoAtLeast(m_imageHeight);
}

bool TImageListItem::SetTileWidth(int value) {
    if (value == 0)
        return false;
    m_tileWidth = value;
    m_tileColumns = m_imageWidth / value;
    return true;
}

bool TImageListItem::SetTileHeight(int value) {
    if (value == 0)
        return false;
    m_tileHeight = value;
    m_tileRows = m_imageHeight / value;
    return true;
}

// Replaces the picture by the Filepath file when that file exists. Names with a colon or a pair of
// backslashes are taken as they are; other names belong to the program's folder.
// NOTE: the working directory is left alone: it is the program's to choose, and the game reads its
// other files relative to it.
bool TImageListItem::LoadFilepathPicture() {
    const std::string name = Trim(m_filepath);
    if (name.empty())
        return false;
    std::filesystem::path path;
    if (name.find(':') != std::string::npos || name.find("\\\\") != std::string::npos || name[0] == '/')
        path = HostPath(name);
    else
        path = ProgramFolder() / HostPath(name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::string extension = path.extension().string();
    if (!extension.empty())
        extension.erase(0, 1);
    const std::string className = PictureClassForExtension(extension);
    if (className.empty())
        throw std::runtime_error("Unknown picture file extension (." + extension + ")");
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that does not decode leaves the embedded picture in place, like a missing file.
    TPicture picture;
    if (!picture.LoadFromData(className, std::move(bytes)))
        return false;
    m_picture = std::move(picture);
    return true;
}

// The texels: the picture at the top left of a power-of-two texture, every other texel 0. With a
// colour key, pixels of exactly that opaque colour become 0 as well.
bool TImageListItem::CanCreateTexture() const {
    if (!m_picture.HasPixels() || !m_device)
        return false;
    // Refused before the texels are laid out: the device would refuse them anyway.
    const int limit = m_device->MaxTextureWidth();
    return PowerOfTwoAtLeast(m_picture.Width()) <= limit && PowerOfTwoAtLeast(m_picture.Height()) <= limit;
}

bool TImageListItem::CreateTexture() const {
    if (!CanCreateTexture())
        return false;
    const int width = PowerOfTwoAtLeast(m_picture.Width());
    const int height = PowerOfTwoAtLeast(m_picture.Height());
    // The picture goes to the device as it is; only a colour key needs a copy of its own.
    const std::vector<uint32_t>& pixels = m_picture.Pixels();
    std::vector<uint32_t> keyed;
    if (m_transparent) {
        const uint32_t key = ColorToARGB(m_transparentColor, 0) | 0xFF000000u;
        keyed.resize(pixels.size());
        std::transform(pixels.begin(), pixels.end(), keyed.begin(),
                       [key](uint32_t pixel) { return pixel == key ? 0u : pixel; });
    }
    m_texture = m_device->CreatePictureTexture(width, height, m_transparent ? keyed.data() : pixels.data(),
                                               m_picture.Width(), m_picture.Height());
    // The texture holds the picture now; its file stays for a rebuild and for saving.
    if (m_texture)
        m_picture.ReleasePixels();
    return m_texture != nullptr;
}

// Builds the texture, in the image list's order of steps. An existing texture is kept (after a
// device reset), but sizes and tiles are refreshed and a Filepath picture is read again.
void TImageListItem::LoadTexture() {
    // An external picture file replaces the embedded picture.
    const bool fromFile = LoadFilepathPicture();
    // Nothing to build without a picture.
    if (m_picture.Empty())
        return;
    // Device and renderer of the list's screen.
    TVeltoImageList* list = ImageList();
    TVeltoScreen* screen = list ? list->VeltoScreen() : nullptr;
    if (!screen || !screen->Device())
        return;
    m_device = screen->DeviceRef();
    m_renderer = &list->Renderer();
    // A tile size below 1 means one tile as wide (high) as the picture.
    if (m_tileHeight < 1)
        m_tileHeight = m_picture.Height();
    if (m_tileWidth < 1)
        m_tileWidth = m_picture.Width();
    // A new texture; a failure ends the application after the current event. An embedded picture's
    // texture is made when it is first used; a file's picture is let go at once, so its texture is
    // made now.
    if (!m_texture) {
        const bool ready = fromFile ? CreateTexture() : CanCreateTexture();
        if (!ready) {
            ReportTextureFailure();
            return;
        }
        m_texturePending = !fromFile;
    }
    // The texture's own size, at least 2.
    m_textureWidth = std::max(2, m_texture ? m_texture->Width() : PowerOfTwoAtLeast(m_picture.Width()));
    m_textureHeight = std::max(2, m_texture ? m_texture->Height() : PowerOfTwoAtLeast(m_picture.Height()));
    // Picture and tile grid.
    m_imageHeight = std::max(1, m_picture.Height());
    m_imageWidth = std::max(1, m_picture.Width());
    m_tileRows = m_imageHeight / m_tileHeight;
    m_tileColumns = m_imageWidth / m_tileWidth;
    // A picture from a file is read again at the next build. An embedded picture is kept even
    // when a Filepath names a missing file, so that the item survives the next device reset.
    if (fromFile)
        m_picture.Clear();
}

const ITexture* TImageListItem::Texture() const {
    if (m_texturePending && m_device) {
        m_texturePending = false;
        if (!CreateTexture())
            ReportTextureFailure();
    }
    return m_texture.get();
}

void TImageListItem::ReportTextureFailure() const {
    TVeltoImageList* list = ImageList();
    if (IApplication* app = list ? list->Host().App : nullptr) {
        app->MessageBox("Error creating texture " + m_name, "Error", TMsgButtons::OK, TMsgIcon::Error);
        app->Terminate();
    }
}

void TImageListItem::ReleaseTexture(bool dropTexture) {
    if (dropTexture) {
        m_texture.reset();
        m_texturePending = false;
    }
    m_renderer = nullptr;
    m_device.reset();
}
