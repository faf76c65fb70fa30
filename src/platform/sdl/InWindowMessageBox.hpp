#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/MessageBoxButtons.hpp"
#include "platform/sdl/TSdlWindow.hpp"

// A message box drawn inside the game's own window, for when the system cannot show one (no dialog
// helper on Wayland, a full-screen console): a modal loop that paints the box as a whole picture
// (see MessageBoxPicture.hpp), shows it the way the window's render device presents (see
// WindowPictures.hpp; straight into the window's surface while no device presents there), and
// answers keys, clicks and closing as TMessageBoxChoice says. Events that come meanwhile go to the
// box alone; the game's window handlers and timers wait until it is answered. The picture is the
// window's picture size, letterboxed like the game's frames.
//
// nullopt, with nothing shown, when no font can be loaded to write the box with. Main thread only.
std::optional<TMsgResult> ShowMessageBoxInWindow(TSdlWindow& window, const std::string& text,
                                                 const std::string& caption,
                                                 const std::vector<TBoxButton>& buttons);
