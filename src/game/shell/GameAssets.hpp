#pragma once

#include <string>

class TSprite;

// Small shortcuts from game objects to the main form's pictures and sounds. All need Game.Form1.
// (GameImage.hpp finds a picture by name.)

// Binds the named picture and takes its tile size. A picture file that lacks the name leaves the
// sprite without a picture (it draws nothing and keeps its size) rather than failing.
void SetSpriteImage(TSprite& sprite, const std::string& name);
// Plays a sound effect by name, only while the sound option is on. An unknown name plays nothing; a
// sound whose file cannot be loaded is reported once and is silent from then on.
void PlayGameSound(const std::string& name);
// The same for a sound that happens at a place on the screen: screenX (pixels) sets only where it is
// heard between the speakers.
void PlayGameSound(const std::string& name, double screenX);
