#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

#include "engine/Core/Platform/UrlOpener.hpp"

// Opens addresses with the desktop's opener program (xdg-open), started directly with the address as
// its only argument: no shell, in a session of its own so that it outlives the game and ignores the
// terminal's signals, standard input from /dev/null. The call does not wait; finished openers are
// reaped at the next Open and when the object is destroyed (still-running ones are left to the system).
class TXdgUrlOpener final : public IUrlOpener {
public:
    // program is looked up on PATH when it holds no "/"; tests pass a recording stand-in.
    explicit TXdgUrlOpener(std::string program = "xdg-open");
    ~TXdgUrlOpener() override;
    TXdgUrlOpener(const TXdgUrlOpener&) = delete;
    TXdgUrlOpener& operator=(const TXdgUrlOpener&) = delete;

    bool Open(const std::string& url) override;

private:
    void ReapFinished();

    std::string m_program;
    std::vector<pid_t> m_children;
};
