/*
 * Keeps one picture show per native window handle in a map built on first use, tagged with the
 * owner that registered it, so only that owner can clear it and a lookup finds the latest
 * registration.
 */
#include "platform/common/WindowPictures.hpp"

#include <map>
#include <utility>

namespace {
struct TRegistered {
    const void* Owner = nullptr;
    TShowPicture Show;
};

std::map<const void*, TRegistered>& Shows() {
    static std::map<const void*, TRegistered> shows;
    return shows;
}
}  // namespace

void SetWindowPictureShow(const void* nativeWindow, const void* owner, TShowPicture show) {
    Shows()[nativeWindow] = {owner, std::move(show)};
}

void ClearWindowPictureShow(const void* nativeWindow, const void* owner) {
    const auto found = Shows().find(nativeWindow);
    // Owner check: an earlier device that was replaced must not remove its successor's show.
    if (found != Shows().end() && found->second.Owner == owner)
        Shows().erase(found);
}

bool ShowWindowPicture(const void* nativeWindow, const uint32_t* argb, int width, int height) {
    const auto found = Shows().find(nativeWindow);
    if (found == Shows().end() || !found->second.Show)
        return false;
    // A copy, so that the show may register or unregister while it runs.
    const TShowPicture show = found->second.Show;
    show(argb, width, height);
    return true;
}
