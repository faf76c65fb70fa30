#include "platform/common/WindowPictures.hpp"

#include <gtest/gtest.h>

#include <string>

TEST(WindowPictures, TheLatestOwnerShowsAndOnlyItsOwnClearingRemovesIt) {
    // Stand-ins for the native windows and the devices: only their addresses count.
    int window = 0, otherWindow = 0;
    int first = 0, second = 0;
    std::string seen;
    const auto recorder = [&seen](const char* name) {
        return [&seen, name](const uint32_t* argb, int width, int height) {
            seen += std::string(name) + ":" + std::to_string(argb[0]) + "/" + std::to_string(width * height) +
                    " ";
        };
    };
    const uint32_t pixel = 7;
    EXPECT_FALSE(ShowWindowPicture(&window, &pixel, 1, 1));

    SetWindowPictureShow(&window, &first, recorder("first"));
    SetWindowPictureShow(&window, &second, recorder("second"));
    EXPECT_TRUE(ShowWindowPicture(&window, &pixel, 1, 1));
    EXPECT_FALSE(ShowWindowPicture(&otherWindow, &pixel, 1, 1));
    // The device replaced later goes away after its successor came: the successor stays.
    ClearWindowPictureShow(&window, &first);
    EXPECT_TRUE(ShowWindowPicture(&window, &pixel, 1, 1));
    EXPECT_EQ(seen, "second:7/1 second:7/1 ");
    ClearWindowPictureShow(&window, &second);
    EXPECT_FALSE(ShowWindowPicture(&window, &pixel, 1, 1));
}
