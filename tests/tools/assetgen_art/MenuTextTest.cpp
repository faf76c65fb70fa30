#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Catalogue.hpp"
#include "Fonts.hpp"
#include "Panels.hpp"
#include "Render.hpp"

// The words painted into the menu and dialog pictures keep inside their picture's room for text (the
// glass inside a panel's edge, the face of a button) and off the places where the game puts its own
// controls and texts on that picture.

namespace {

struct TextRoom {
    // Where text may go on each tile, in tile pixels.
    Box Room;
    // Where it may not: the game's controls and texts on the picture, in picture pixels.
    std::vector<Box> KeepOut;
};

// Inside a glass panel's edge (3 pixels in, the edge line and a pixel more).
Box InsidePanel(double w, double h) {
    return {6, 6, w - 12, h - 12};
}

// The question dialogs lie at (120, 140); their Yes and No buttons rest at (458, 444) and (528, 445).
const std::vector<Box> QuestionButtons{Box{458, 444, 64, 32}.From(120, 140),
                                       Box{528, 445, 64, 32}.From(120, 140)};

std::map<std::string, TextRoom> Rooms() {
    std::map<std::string, TextRoom> rooms;
    // The help pages lie at (50, 20), under the credits line; page 3 shows the prizes at their slots.
    for (const char* page : {"scr_help", "scr_help2", "scr_help3", "scr_help4"})
        rooms[page] = {InsidePanel(700, 480), {CreditsStripRect.From(50, 20)}};
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{
             {75, 178}, {75, 243}, {75, 310}, {360, 170}, {360, 243}, {360, 310}, {190, 396}})
        rooms["scr_help3"].KeepOut.push_back({x, y, 44, 44});
    // The options page lies at (70, 60): its switches and the edit box.
    rooms["scr_opt"] = {InsidePanel(660, 420),
                        {Box{440, 230, 200, 40}.From(70, 60), Box{530, 293, 100, 40}.From(70, 60),
                         Box{530, 356, 100, 40}.From(70, 60), Box{451, 417, 234, 32}.From(70, 60)}};
    // The high-score page lies at (75, 62); the game writes the table into its ten row bands.
    rooms["scr_hiscr"] = {InsidePanel(650, 400), {Box{30, 146, 590, 229}}};
    for (const char* question : {"scr_clearhiscr", "scr_ExitTheGame", "scr_send", "scr_exitgame"})
        rooms[question] = {InsidePanel(530, 360), QuestionButtons};
    for (const char* banner : {"scr_levcompl", "scr_gameover"})
        rooms[banner] = {InsidePanel(530, 240), {}};
    // The name entry: the game writes the score on the plate and the name into the edit box at
    // (268, 388) on the screen.
    rooms["scr_youlose"] = {InsidePanel(530, 360),
                            {Box{155, 80, 220, 48}, Box{268, 388, 234, 36}.From(120, 140)}};
    // The frame's own words stay on the frame.
    rooms["mainback"] = {{0, 0, 800, 600}, {MenuWindow}};
    return rooms;
}

bool IsButton(const std::string& name) {
    return name.rfind("b_", 0) == 0;
}

void CheckItem(const ArtItem& item, const TextRoom& room) {
    std::vector<TextInk> inks;
    RecordTextInk(&inks);
    RenderItem(item);
    RecordTextInk(nullptr);
    EXPECT_FALSE(inks.empty()) << item.Name << " paints no text";
    for (const TextInk& ink : inks) {
        // The tile whose cell holds the ink's middle.
        const int column = static_cast<int>((ink.Ink.X + ink.Ink.W / 2) / item.TileWidth);
        const int row = static_cast<int>((ink.Ink.Y + ink.Ink.H / 2) / item.TileHeight);
        const Box tile = Box{room.Room.X + column * item.TileWidth, room.Room.Y + row * item.TileHeight,
                             room.Room.W, room.Room.H};
        EXPECT_TRUE(tile.Contains(ink.Ink))
            << item.Name << ": \"" << ink.Text << "\" inks (" << ink.Ink.X << ", " << ink.Ink.Y << ")-("
            << ink.Ink.Right() << ", " << ink.Ink.Bottom() << "), room (" << tile.X << ", " << tile.Y << ")-("
            << tile.Right() << ", " << tile.Bottom() << ")";
        for (const Box& keepOut : room.KeepOut) {
            EXPECT_FALSE(keepOut.Overlaps(ink.Ink))
                << item.Name << ": \"" << ink.Text << "\" lies on (" << keepOut.X << ", " << keepOut.Y
                << ")-(" << keepOut.Right() << ", " << keepOut.Bottom() << ")";
        }
    }
}

}  // namespace

TEST(MenuPictureText, EveryWordStaysInItsRoomAndOffTheGamesControls) {
    const std::map<std::string, TextRoom> rooms = Rooms();
    int checked = 0;
    for (const std::vector<ArtItem>& file : {MenuFileItems(), GameFileItems()}) {
        for (const ArtItem& item : file) {
            if (IsButton(item.Name)) {
                // A button's label stays on its face, inside the glass edge.
                CheckItem(item, {{4, 4, item.TileWidth - 8.0, item.TileHeight - 8.0}, {}});
                ++checked;
            } else if (const auto it = rooms.find(item.Name); it != rooms.end()) {
                CheckItem(item, it->second);
                ++checked;
            }
        }
    }
    // Every room above was found, in one file or both.
    EXPECT_GE(checked, static_cast<int>(rooms.size()) + 20);
    ShutDownFonts();
}
