#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// Replaces a file's contents so that the old file survives any failure: the new contents go to a
// fresh temporary file in the same folder, are flushed to the disk, and only then is the temporary
// file renamed over the target (a rename within one folder replaces the target in one step). A crash,
// a full disk or a refused write before the rename leaves the old file as it was.
//
// A target that exists without its owner's write permission is not replaced: the call fails with
// "the file is read-only". The new file keeps the mode of the one it replaces.
//
// On failure returns false with a short reason in `error`, removes the temporary file and leaves the
// target unchanged. `beforeRename`, when given, runs between the written temporary file and the
// rename (tests use it to stop the process there).
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& target, std::string_view contents,
                               std::string& error, const std::function<void()>& beforeRename = {});

// Removes the temporary files ReplaceFile left beside target when the process was killed before the
// rename ("<name>.XXXXXX": six letters or digits), once they are minimumAge old; younger ones may be
// another copy's save in progress. Returns how many went.
int RemoveStaleTemporaries(const std::filesystem::path& target, std::chrono::seconds minimumAge);
