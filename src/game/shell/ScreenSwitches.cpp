#include "engine/VeltoImageList/TVeltoImageList.hpp"
#include "engine/VeltoScreen/TVeltoScreen.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/GameImage.hpp"
#include "game/shell/TForm1.hpp"

// Every change between menu and game swaps the picture file and the music. The image list holds the
// menu pictures or the game pictures, never both, and reloads behind the loading picture, which both
// files hold.

void TForm1::SwitchMusic(const std::string& stop, const std::string& start) {
    if (!Game.MusicOn)
        return;
    StopMusic(stop);
    PlayMusic(start);
}

void TForm1::ShowLoading() {
    VeltoScreen1->Clear(0, 0, 0, 0);
    VeltoScreen1->BeginScene();
    DrawPicture("loading", 0, 0);
    VeltoScreen1->EndScene();
}

void TForm1::SwitchPictureFile(const std::string& fileName) {
    ShowLoading();
    VeltoImageList1->ImageList().Clear();
    VeltoImageList1->ImageList().LoadFromFile(fileName);
    VeltoImageList1->InitTextures();
}
