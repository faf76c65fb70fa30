#pragma once

#include <string>

// Opens an address in the user's browser (the desktop's default program for it). Fire and forget: the
// call returns at once and nobody learns whether a browser appeared, as the player sees that for
// themselves. Only http:// and https:// addresses are opened; anything else is refused (false) so that
// no text the game holds can start another program. The address reaches the opener as one argument
// and never passes through a shell.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // true when the opener was started (not when a page was shown).
    [[nodiscard]] virtual bool Open(const std::string& url) = 0;
};
