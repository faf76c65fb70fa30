#pragma once

class TVeltoMusic;

// Fills the main form's music component with its five songs (none looping). Songs must be empty.
void FillMainFormSongs(TVeltoMusic& music);
