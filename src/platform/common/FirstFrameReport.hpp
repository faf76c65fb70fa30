#pragma once

#include <cstdint>

// Start-up measurement for bench/game/measure_game.sh: when the environment has
// ZARNIX_STARTUP_REPORT set, the first frame the process presents prints
// "zarnix: first frame presented at <seconds since the epoch>" on standard output, so that a script
// that noted the time of exec knows how long the player waited for a picture. Later frames, and
// every frame without the setting, print nothing. Main thread only.
// Every present calls it; FramesPresented counts them (for --quit-after-frames).
void NoteFramePresented();
uint64_t FramesPresented();

// Every frame of the frame timer that reaches a window's device calls it, drawn or not. With
// ZARNIX_FRAME_REPORT set, the first frame after each whole second prints
// "zarnix: frames drawn N, steps M" on standard output: the presents and the frames of that second,
// so that a script sees how many of the rules' steps the window drew. Main thread only.
void NoteFrameStarted();
