#include "game/shell/ReplaceFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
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
    // A file its owner made read-only stays as it is, even where the folder would let us replace it
    // (and for root, whom the permission bits do not stop).
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISREG(existing.st_mode) && (existing.st_mode & S_IWUSR) == 0) {
        error = "the file is read-only";
        return false;
    }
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
    // mkstemp makes the file private to the user; give it the mode of the file it replaces, or the
    // mode a newly created file gets.
    mode_t mode = existing.st_mode & 07777;
    if (!exists || !S_ISREG(existing.st_mode)) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0 || !WriteAll(fd, contents) || ::fsync(fd) != 0) {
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

int RemoveStaleTemporaries(const std::filesystem::path& target, std::chrono::seconds minimumAge) {
    namespace fs = std::filesystem;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::string prefix = target.filename().string() + ".";
    auto isTemporaryName = [&prefix](const std::string& name) {
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
            return false;
        return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                           [](unsigned char c) { return std::isalnum(c) != 0; });
    };
    std::error_code failed;
    fs::directory_iterator entries(folder, failed);
    if (failed)
        return 0;
    const auto now = fs::file_time_type::clock::now();
    int removed = 0;
    for (const fs::directory_entry& entry : entries) {
        std::error_code ignored;
        if (!isTemporaryName(entry.path().filename().string()) || !entry.is_regular_file(ignored) ||
            entry.is_symlink(ignored))
            continue;
        // A younger one may be another running copy's save in progress.
        const auto written = entry.last_write_time(ignored);
        if (ignored || now - written < minimumAge)
            continue;
        if (fs::remove(entry.path(), ignored))
            ++removed;
    }
    return removed;
}
