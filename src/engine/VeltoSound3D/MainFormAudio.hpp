#pragma once

class TVeltoSound3D;

// Fills the main form's sound component with its data: the one stereo audio path "path", the
// thirteen sound effects and the three music modules. The lists must be empty. The paths are not
// created here: the form's start-up calls CreateAudioPaths as its last step.
void FillMainFormAudio(TVeltoSound3D& sound3D);
