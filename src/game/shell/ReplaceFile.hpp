#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// Replaces a file's contents so that the old file survives any failure: the new contents go to a
// fresh temporary file in the same folder, are flushed to the disk, and only then is the temporary
// file renamed over the target (a rename within one folder replaces the target in one step). A crash,
// a full disk or a refused write before the rename leaves the old file as it was.
//
// On failure returns false with a short reason in `error`, removes the temporary file and leaves the
// target unchanged. `beforeRename`, when given, runs between the written temporary file and the
// rename (tests use it to stop the process there).
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& target, std::string_view contents,
                               std::string& error, const std::function<void()>& beforeRename = {});
