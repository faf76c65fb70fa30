#pragma once

#include <istream>
#include <string>
#include <vector>

// The headless driver's script: one event per line, "<frame> <verb> <arguments>", blank lines and
// lines starting with '#' ignored. Events of frame F are delivered just before frame F runs.
//   12 down Escape        key down (a name: Escape, Enter, Space, Left, A, 7 ...; or a code: 08, 17)
//   13 up Escape          key up
//   12 press Escape       key down at frame 12 and key up at frame 13
//   40 text Bob           character events for each character of the rest of the line
//   50 move 400 300       mouse moves to a screen pixel
//   51 click 400 300      left button down at frame 51 and up at frame 52, at that pixel
//   60 capture            PNG of the frame's picture
//   60 state              one state line
//   90 quit               stop the run after this frame
struct TScriptEvent {
    enum class TKind { KeyDown, KeyUp, Text, MouseMove, MouseDown, MouseUp, Capture, State, Quit };
    int Frame = 0;
    TKind Kind = TKind::State;
    int A = 0;  // key code, or x
    int B = 0;  // y
    std::string Text;
};

struct TInputScript {
    std::vector<TScriptEvent> Events;  // sorted by frame, file order within a frame

    // Parses a script; on failure returns false with a message naming the line.
    [[nodiscard]] bool Parse(std::istream& in, std::string& error);
    // Events of one frame, in order.
    std::vector<TScriptEvent> EventsAt(int frame) const;
};

// A key name or number to a virtual-key code; -1 when unknown.
int KeyCodeFromName(const std::string& name);
