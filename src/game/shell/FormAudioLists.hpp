#pragma once

class TVeltoSound3D;
class TVeltoMusic;

// The main form's audio data. FillFormAudio gives the sound component its one stereo audio path
// "path", the thirteen sound effects and the three music modules (the lists must be empty; the paths
// are created later, as the last step of the form's start-up). FillFormSongs gives the song list its
// five songs, none looping; the game never plays them.
void FillFormAudio(TVeltoSound3D& sound3D);
void FillFormSongs(TVeltoMusic& music);
