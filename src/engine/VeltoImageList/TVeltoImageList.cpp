/*
 * Binds the list's items to its screen's device: InitTextures attaches the renderer and builds the
 * textures of items already made, ReleaseTextures unbinds them, and while m_texturesBound is set
 * ItemLoaded builds each item that arrives from a stream later.
 */
#include "engine/VeltoImageList/TVeltoImageList.hpp"

#include "engine/VeltoScreen/TVeltoScreen.hpp"

TVeltoImageList::TVeltoImageList(TComponent* owner) : TComponent(owner) {}

// Items go first: they hold device references that must not outlive the list's renderer.
TVeltoImageList::~TVeltoImageList() {
    m_imageList.Clear();
}

TVeltoScreen* TVeltoImageList::VeltoScreen() const {
    return m_screen ? m_screen : FindSibling<TVeltoScreen>();
}

void TVeltoImageList::InitTextures() {
    TVeltoScreen* screen = VeltoScreen();
    if (!screen)
        return;
    m_renderer.AttachScreen(screen);
    if (!screen->Device())
        return;
    m_texturesBound = true;
    // CountLoaded keeps this from waiting for pictures still being decoded; later items come
    // through ItemLoaded.
    for (int i = 0; i < m_imageList.CountLoaded(); ++i)
        m_imageList.Items(i).LoadTexture();
}

void TVeltoImageList::ReleaseTextures(bool dropTextures) {
    m_texturesBound = false;
    for (int i = 0; i < m_imageList.CountLoaded(); ++i)
        m_imageList.Items(i).ReleaseTexture(dropTextures);
}

void TVeltoImageList::ItemLoaded(TImageListItem& item) {
    if (m_texturesBound)
        item.LoadTexture();
}
