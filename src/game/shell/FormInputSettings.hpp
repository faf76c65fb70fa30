#pragma once

class TVeltoInput;

// The main form's stored settings of its input component: keyboard and mouse enabled, in the
// foreground only, not exclusive, the keyboard with the form's key table; the joystick disabled,
// with autocentre, dead zones of 20 percent and ranges of 1000 on X, Y and Z.
void ApplyInputSettings(TVeltoInput& input);
