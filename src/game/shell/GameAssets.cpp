/*
 * Links game objects to the form's pictures and sounds by name. SetSpriteImage binds a picture
 * only when GameImage finds it. Both PlayGameSound overloads go through PlayNamedSound, which
 * passes in the playing step as a callable.
 */
#include "game/shell/GameAssets.hpp"

#include "engine/VeltoImageList/TVeltoImageList.hpp"
#include "engine/VeltoSound3D/TSoundListCollection.hpp"
#include "engine/VeltoSound3D/TVeltoSound3D.hpp"
#include "engine/VeltoSprite/TSprite.hpp"
#include "game/shell/GameGlobals.hpp"
#include "game/shell/GameImage.hpp"
#include "game/shell/TForm1.hpp"

void SetSpriteImage(TSprite& sprite, const std::string& name) {
    if (TImageListItem* item = GameImage(name))
        sprite.SetImage(item);
}

namespace {

// start runs only after the sound option, the name lookup and the silenced check all pass. An
// exception it throws goes to ReportAudioFailure rather than to the caller.
template <class TStart>
void PlayNamedSound(const std::string& name, TStart start) {
    if (!Game.SoundOn)
        return;
    TForm1& form = *Game.Form1;
    TSoundListItem* sound = form.Sound3D->SoundList().Find(name);
    if (!sound || form.AudioSilenced(sound->FileName))
        return;
    try {
        start(*sound);
    } catch (const std::exception& error) {
        form.ReportAudioFailure(sound->FileName, error);
    }
}

}  // namespace

void PlayGameSound(const std::string& name) {
    PlayNamedSound(name, [](TSoundListItem& sound) { sound.Play(); });
}

void PlayGameSound(const std::string& name, double screenX) {
    PlayNamedSound(name, [screenX](TSoundListItem& sound) { sound.PlayAt(static_cast<float>(screenX)); });
}
