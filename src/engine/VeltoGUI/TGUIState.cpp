/*
 * Steps a control state's frame animation, paced by a counter the caller keeps, and rewinds it to
 * its starting tile.
 */
#include "engine/VeltoGUI/TGUIState.hpp"

void TGUIState::Advance(int& animCounter) {
    if (Finished)
        return;
    animCounter = animCounter + 1;
    if (animCounter < Speed / 10)
        return;
    animCounter = 0;
    const int last = FirstFrame + FrameCount;
    if (!Reverse) {
        Frame = Frame + 1;
        // With FirstFrame 2 and FrameCount 3, the forward frames are 3, 4, 5, then 6 passes last
        // and wraps to 2 (or stays at 5 without Loop).
        if (Frame > last) {
            if (Loop) {
                Frame = FirstFrame;
            } else {
                Finished = true;
                Frame = last;
            }
        }
    } else {
        Frame = Frame - 1;
        if (Frame < FirstFrame + 1) {
            if (Loop) {
                Frame = last;
            } else {
                Finished = true;
                Frame = FirstFrame;
            }
        }
    }
}

void TGUIState::Reset() {
    Frame = Reverse ? FirstFrame + FrameCount : FirstFrame;
    Finished = false;
}
