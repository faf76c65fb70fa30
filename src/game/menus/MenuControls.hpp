#pragma once

#include <string>

#include "engine/VeltoGUI/TVeltoGUIComponent.hpp"

class TVeltoGUI;
class TVeltoGUIList;
class TVeltoButton;
class TVeltoEdit;

// The make-up every menu, dialog and name-entry screen shares: one GUI list per screen, its buttons
// built alike, and the slides that bring them in.

// A new list for a screen, named "GUI2" and on top of the others. The GUI owns it; the screen frees it
// (TVeltoGUI::FreeList) when it is left.
TVeltoGUIList& CreateMenuList(TVeltoGUI& gui);

// A menu button at (x, y): named by its place in the list ("0", "1", ...), no caption, black caption
// colour, the size of the picture's tile, the picture's tile 0 when normal and tile 1 under the mouse.
// A picture file without that picture leaves the button without looks (it still clicks).
TVeltoButton& AddMenuButton(TVeltoGUIList& list, const std::string& image, int x, int y,
                            TGUINotifyEvent onClick);

// Gives a control the size of the picture's tile and shows that tile as its normal look: the way the
// options screen's switches show their value. Nothing changes when the picture is missing.
void ShowTile(TVeltoGUIComponent& control, const std::string& image, int frame);

// One step of a slide toward target: by step while short of it, then exactly onto it (the last step
// may overshoot by less than a step; the next one sets the target).
void SlideLeft(TVeltoGUIComponent& control, int target, int step);
void SlideRight(TVeltoGUIComponent& control, int target, int step);
void SlideUp(TVeltoGUIComponent& control, int target, int step);

// The caret of the options and name-entry edit boxes, once a frame: it stands one past the end of the
// text (typed characters are appended; Backspace is the screen's own, see CutLastCharacter) and
// blinks: with ticks counting frames, it hides on multiples of 31 and shows "_" on multiples of 63,
// which start the count again. Steps ticks.
void StepCaret(TVeltoEdit& edit, int& ticks);

// Drops the last character of the edit's text, if any.
void CutLastCharacter(TVeltoEdit& edit);
