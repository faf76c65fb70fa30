#include "game/shell/ReplaceFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Reason(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

// Writes all bytes, going on after short writes and interruptions.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& target, std::string_view contents, std::string& error,
                 const std::function<void()>& beforeRename) {
    // Same folder as the target, so the rename never crosses file systems.
    std::string pattern = target.string() + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = Reason("cannot create a temporary file");
        return false;
    }
    const std::string temporary(name.data());
    auto fail = [&](const char* step) {
        error = Reason(step);
        ::unlink(temporary.c_str());
        return false;
    };
    // mkstemp makes the file private to the user; give it the mode a newly created file gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0 || !WriteAll(fd, contents) || ::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return fail("cannot write the temporary file");
    }
    if (::close(fd) != 0)
        return fail("cannot close the temporary file");
    if (beforeRename)
        beforeRename();
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail("cannot replace the file");
    // The rename itself reaches the disk with the folder; a failure here leaves a complete file
    // in place either way, so it is not reported.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
