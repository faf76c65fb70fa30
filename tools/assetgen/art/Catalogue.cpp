/*
 * Builds the two item lists that the generator turns into pictures, one per data file, in the
 * order they are pushed. The small helpers fill in an item's grid, finish and painter, and most
 * bind painter arguments into a lambda so each item carries one paint callback taking a cairo
 * context and a tile. Items that appear in both lists come from the same helper, so their pictures
 * match. The menu's space layers get a variant so that they stay apart from the game's item of the
 * same name. Both lists start with the glyph sheet.
 */
#include "Catalogue.hpp"

#include "Painters.hpp"

namespace {

using F = Finish;

// Fills the fields in declaration order; the trailing {} leaves Variant empty, and among the shown
// helpers only TitleSpace sets it afterwards.
ArtItem Item(const char* name, int w, int h, int tiles, int columns, Finish look,
             std::function<void(cairo_t*, const Tile&)> paint) {
    return ArtItem{name, w, h, tiles, columns, look, std::move(paint), {}};
}

// Two frames stacked in one column, both painted by PaintButton with the same text and the false
// flag; the tile passed in, with its Index of 0 or 1, is what can tell the frames apart. The
// lambda keeps the raw pointer, which outlives the item because every caller passes a string
// literal.
ArtItem Button(const char* name, int w, int h, const char* label) {
    return Item(name, w, h, 2, 1, F::Soft,
                [label](cairo_t* cr, const Tile& t) { PaintButton(cr, t, label, label, false); });
}

// Like Button, but with two texts and the true flag, so that each of the two frames can carry its
// own value: b_on, for example, passes "ON" and "OFF".
ArtItem ValueButton(const char* name, int w, int h, const char* first, const char* second) {
    return Item(name, w, h, 2, 1, F::Soft,
                [first, second](cairo_t* cr, const Tile& t) { PaintButton(cr, t, first, second, true); });
}

// Every question panel is one 530 x 360 tile; [=] copies the three text pointers, which are string
// literals at each call site, and an unused line is passed as "" rather than null.
ArtItem Question(const char* name, const char* heading, const char* line1, const char* line2) {
    return Item(name, 530, 360, 1, 1, F::Soft,
                [=](cairo_t* cr, const Tile& t) { PaintQuestion(cr, t, heading, line1, line2); });
}

// The glyph sheet: 19 x 5 cells of 16 x 24, exactly the 95 characters 32 .. 126.
ArtItem Font() {
    return Item("font", 16, 24, 95, 19, F::Soft, PaintGlyphs);
}
ArtItem Loading() {
    return Item("loading", 800, 600, 1, 1, F::Opaque, PaintLoading);
}
// The stage stacks three tiles of the far layer 599 rows apart and moves each on its own, so their
// rounded positions can come out a row apart, which would show the black behind as a line across
// the screen. One row taller than the spacing (that row is the first one again), neighbouring tiles
// overlap by a row and always meet.
ArtItem More() {
    // The cast truncates SpaceLayerPeriod to whole rows before the extra row is added.
    return Item("more", 1218, static_cast<int>(SpaceLayerPeriod) + 1, 1, 1, F::Opaque, PaintMore);
}
// The menu's space layers turn instead of scrolling, so their borders fade out; the game file's
// "more" of the same name scrolls and stays opaque.
ArtItem TitleSpace(const char* name, std::function<void(cairo_t*, const Tile&)> paint) {
    // Same 1218 x 599 size as the game's second layer, but Soft, so the faded borders keep their
    // partial alpha.
    ArtItem item = Item(name, 1218, 599, 1, 1, F::Soft, std::move(paint));
    // Without this, the menu's "more" and the game's "more" from More(), which has an empty
    // variant, would be treated as one picture despite their different finish and painter.
    item.Variant = "turning";
    return item;
}
ArtItem Planets2() {
    return Item("planets2", 128, 128, 8, 4, F::Soft, PaintPlanets2);
}
ArtItem Cursor() {
    // Five 32 x 32 frames in a single row, Hard, so faint edge texels are cut to nothing.
    return Item("cursor", 32, 32, 5, 5, F::Hard, PaintCursor);
}
ArtItem Yes() {
    return Button("b_yes", 64, 32, "YES");
}
ArtItem No() {
    return Button("b_no", 64, 32, "NO");
}

// Returned by value, so each file's list receives its own copies of the same five entries. light1,
// light2 and light4 differ only in lamp colour, while light3 and light5 share PaintFlare at two
// sizes.
std::vector<ArtItem> Lights() {
    return {
        Item("light1", 20, 20, 1, 1, F::Soft, [](cairo_t* cr, const Tile& t) { PaintLamp(cr, t, 0xFF3A2A); }),
        Item("light2", 20, 20, 1, 1, F::Soft, [](cairo_t* cr, const Tile& t) { PaintLamp(cr, t, 0x3AFF5A); }),
        Item("light3", 200, 40, 1, 1, F::Soft, PaintFlare),
        Item("light4", 20, 20, 1, 1, F::Soft, [](cairo_t* cr, const Tile& t) { PaintLamp(cr, t, 0xFFB02A); }),
        Item("light5", 40, 100, 1, 1, F::Soft, PaintFlare),
    };
}

// Weapon prizes 1..3 look alike in both files (the help page shows the game's own capsules).
ArtItem WeaponPrize(const char* name, int kind) {
    // Nine 44 x 44 frames in a 3 x 3 grid; `kind` (1..3 at the call sites) is captured by value
    // and handed to PaintWeaponPrize for every tile.
    return Item(name, 44, 44, 9, 3, F::Hard,
                [kind](cairo_t* cr, const Tile& t) { PaintWeaponPrize(cr, t, kind); });
}

ArtItem Coin(const char* name, int metal, int tiles, int columns) {
    // Frame count and columns come from the caller, so the menu's priz7 has 6 frames in one row
    // and the game's money1..3 have 7 in one row; `metal` (0..2) chooses the painter's variant.
    return Item(name, 44, 44, tiles, columns, F::Hard,
                [metal](cairo_t* cr, const Tile& t) { PaintCoin(cr, t, metal); });
}

ArtItem Ship(const char* name, int size, int type) {
    // Square frames of `size` pixels, five of them in one row; `type` 1..4 is passed through for
    // every tile.
    return Item(name, size, size, 5, 5, F::Hard,
                [type](cairo_t* cr, const Tile& t) { PaintEnemyShip(cr, t, type); });
}

ArtItem Blaster(const char* name, int size, int tiles, int columns, Blast style) {
    // The lambda captures `tiles` as well, so PaintExplosion gets both the frame's Index and the
    // total frame count. For example, megaexplose1 has 9 frames of 160 pixels in 3 columns, a 480
    // x 480 picture.
    return Item(name, size, size, tiles, columns, F::Soft,
                [style, tiles](cairo_t* cr, const Tile& t) { PaintExplosion(cr, t, style, tiles); });
}

// Moves rather than copies each item, so the std::function painters are not duplicated; `more` is
// taken by value, so a braced list or a returned vector can be passed in directly.
void Append(std::vector<ArtItem>& to, std::vector<ArtItem> more) {
    for (ArtItem& item : more) {
        to.push_back(std::move(item));
    }
}

}  // namespace

// Menu file order: glyph sheet, the fixed pictures and menu space layers, the shared lights, the
// cursor, four help pages, then screens, buttons and the help page's prizes.
std::vector<ArtItem> MenuFileItems() {
    std::vector<ArtItem> items{
        Font(),
        Item("logo", 360, 260, 1, 1, F::Soft, PaintLogo),
        Loading(),
        Item("mainback", 800, 600, 1, 1, F::Soft, PaintMainBack),
        Item("name", 480, 120, 1, 1, F::Soft, PaintTitle),
        Item("before", 800, 400, 1, 1, F::Soft, PaintBefore),
        TitleSpace("more", PaintTitleSpace),
        TitleSpace("more1", PaintTitleSpace1),
        Planets2(),
    };
    Append(items, Lights());
    items.push_back(Cursor());
    // One item per help page. The counter both indexes the static name table and is captured as
    // the page number 0..3, so the table's four names must follow the loop bound.
    for (int page = 0; page < 4; ++page) {
        static const char* names[] = {"scr_help", "scr_help2", "scr_help3", "scr_help4"};
        items.push_back(Item(names[page], 700, 480, 1, 1, F::Soft,
                             [page](cairo_t* cr, const Tile& t) { PaintHelp(cr, t, page); }));
    }
    // The braced list becomes a temporary vector that Append moves onto the end, after the help
    // pages.
    Append(
        items,
        {
            Item("scr_hiscr", 650, 400, 1, 1, F::Soft, PaintHighScores),
            Item("scr_opt", 660, 420, 1, 1, F::Soft, PaintOptions),
            Question("scr_clearhiscr", "CLEAR THE HIGH-SCORE TABLE?", "All ten places will be reset.", ""),
            Question("scr_ExitTheGame", "EXIT ZARNIX?", "Do you really want to quit?", "Thanks for playing."),
            Button("b_stgame", 200, 48, "START GAME"),
            Button("b_opt", 200, 48, "OPTIONS"),
            Button("b_hiscr", 200, 48, "HIGH SCORES"),
            Button("b_help", 200, 48, "HELP"),
            Button("b_visit", 200, 48, "VISIT WEB SITE"),
            Button("b_exit", 200, 48, "EXIT"),
            Button("b_back", 150, 48, "BACK"),
            Button("b_next", 150, 48, "NEXT"),
            Button("b_prev", 150, 48, "PREVIOUS"),
            Button("b_clrhiscr", 200, 36, "CLEAR SCORES"),
            Button("b_viewwhiscr", 200, 36, "WORLD HIGH SCORES"),
            Button("b_back1", 150, 48, "BACK"),
            Button("b_apply", 200, 48, "APPLY"),
            Button("b_cancel", 200, 48, "CANCEL"),
            ValueButton("b_scrmode", 200, 40, "FULL SCREEN", "WINDOW"),
            ValueButton("b_on", 100, 40, "ON", "OFF"),
            Yes(),
            No(),
            // Twelve of the widest letter and the caret fit, as in the name entry's box.
            Item("Edit", 234, 32, 1, 1, F::Soft, PaintEditDark),
            WeaponPrize("priz1", 1),
            WeaponPrize("priz2", 2),
            WeaponPrize("priz3", 3),
            // The help page's other prizes are the game's shield, heart, life and first coin.
            Item("priz4", 44, 44, 9, 3, F::Hard, PaintShieldPrize),
            Item("priz5", 44, 44, 9, 3, F::Hard, PaintHeart),
            Item("priz6", 44, 44, 9, 3, F::Hard, PaintLifePrize),
            Coin("priz7", 0, 6, 6),
        });
    return items;
}

// Game file order: glyph sheet and loading screen as in the menu file, then the player,
// backgrounds, enemies, stations, hazards, explosions, prizes and screens, with the shared lights
// appended last.
std::vector<ArtItem> GameFileItems() {
    std::vector<ArtItem> items{
        Font(),
        Loading(),
        Item("player", 120, 100, 5, 5, F::Hard, PaintPlayer),
        Item("playerguns", 124, 100, 3, 3, F::Soft, PaintPlayerGuns),
        Item("shield", 128, 130, 5, 5, F::Soft, PaintShield),
        Item("shleif", 32, 64, 16, 8, F::Soft, [](cairo_t* cr, const Tile& t) { PaintTrail(cr, t, false); }),
        Item("shleifnitro", 32, 128, 16, 8, F::Soft,
             [](cairo_t* cr, const Tile& t) { PaintTrail(cr, t, true); }),
        Item("playerpula", 10, 20, 1, 1, F::Hard, PaintBolt),
        Item("playerpula2", 4, 24, 1, 1, F::Hard, PaintNeedle),
        Item("playerpula3", 26, 26, 2, 2, F::Hard, PaintPlasma),
        Item("shootfire", 23, 24, 4, 4, F::Soft, PaintMuzzleFlash),
        Item("blood", 103, 12, 1, 1, F::Opaque, PaintHealthBar),
        Item("bloodback", 105, 14, 1, 1, F::Soft, PaintHealthFrame),
        Item("hyper", 256, 256, 1, 1, F::Soft, PaintHyper),
        More(),
        Item("more2", 1418, 599, 1, 1, F::Soft, PaintMore2),
        Item("planets1", 256, 256, 4, 2, F::Soft, PaintPlanets1),
        Planets2(),
        Ship("enemyship1", 72, 1),
        Ship("enemyship2", 80, 2),
        Ship("enemyship3", 76, 3),
        Ship("enemyship4", 64, 4),
        Item("enemyshot1", 10, 10, 1, 1, F::Hard,
             [](cairo_t* cr, const Tile& t) { PaintEnemyShot(cr, t, 1); }),
        Item("enemyshot2", 12, 12, 1, 1, F::Hard,
             [](cairo_t* cr, const Tile& t) { PaintEnemyShot(cr, t, 2); }),
        Item("enemyshot3", 16, 16, 2, 2, F::Hard,
             [](cairo_t* cr, const Tile& t) { PaintEnemyShot(cr, t, 3); }),
        Item("scanarea", 160, 240, 1, 1, F::Opaque, PaintSolid),
    };
    // Three station designs of 180 x 150, each with 4 frames in 2 columns (a 360 x 300 picture);
    // `design` 0..2 indexes the names and is captured for the painter, so table and loop bound
    // must agree.
    for (int design = 0; design < 3; ++design) {
        static const char* names[] = {"station1", "station2", "station3"};
        items.push_back(Item(names[design], 180, 150, 4, 2, F::Hard,
                             [design](cairo_t* cr, const Tile& t) { PaintStation(cr, t, design); }));
    }
    // Mega stations have 5 frames in 3 columns, so the grid is 3 x 2 (1020 x 540 pixels) and the
    // sixth cell stays empty.
    for (int design = 0; design < 3; ++design) {
        static const char* names[] = {"megastation1", "megastation2", "megastation3"};
        items.push_back(Item(names[design], 340, 270, 5, 3, F::Hard,
                             [design](cairo_t* cr, const Tile& t) { PaintMegaStation(cr, t, design); }));
    }
    // Each grid below is ceil(Tiles / Columns) rows high: kometa's 15 frames in 5 columns, for
    // instance, make a 240 x 288 picture (5 x 48 by 3 x 96).
    Append(
        items,
        {
            Item("fortpushki", 22, 22, 4, 4, F::Hard, PaintTurret),
            Item("islandround", 140, 170, 1, 1, F::Hard, PaintIslandCore),
            Item("ostrovbok", 140, 170, 3, 3, F::Hard, PaintIsland),
            Item("meteorit", 64, 64, 10, 5, F::Hard,
                 [](cairo_t* cr, const Tile& t) { PaintMeteorite(cr, t, 0); }),
            Item("firemeteorit", 64, 64, 10, 5, F::Hard,
                 [](cairo_t* cr, const Tile& t) { PaintMeteorite(cr, t, 1); }),
            Item("icemeteorit", 64, 64, 10, 5, F::Hard,
                 [](cairo_t* cr, const Tile& t) { PaintMeteorite(cr, t, 2); }),
            Item("fireshleif", 64, 152, 16, 8, F::Soft,
                 [](cairo_t* cr, const Tile& t) { PaintRockTail(cr, t, true); }),
            Item("iceshleif", 40, 112, 16, 8, F::Soft,
                 [](cairo_t* cr, const Tile& t) { PaintRockTail(cr, t, false); }),
            Item("fish", 24, 32, 6, 6, F::Soft, PaintFish),
            Item("kometa", 48, 96, 15, 5, F::Soft, PaintComet),
            Item("lastwall", 2048, 64, 1, 1, F::Opaque, PaintSolid),
            Blaster("exploid", 96, 10, 5, Blast::Big),
            Blaster("exploidsmall", 32, 10, 5, Blast::Spark),
            Blaster("exploidsmall2", 48, 10, 5, Blast::Plasma),
            Blaster("exploidsmall3", 24, 10, 5, Blast::Small),
            Blaster("megaexplose1", 160, 9, 3, Blast::Mega),
            Blaster("exp1", 96, 10, 5, Blast::Ice),
            Blaster("exp2", 96, 10, 5, Blast::Fire),
            Blaster("exp3", 96, 10, 5, Blast::Rock),
            WeaponPrize("priz1", 1),
            WeaponPrize("priz2", 2),
            WeaponPrize("priz3", 3),
            Item("prizshield", 44, 44, 9, 3, F::Hard, PaintShieldPrize),
            Item("heart", 44, 44, 9, 3, F::Hard, PaintHeart),
            Item("prizlife", 44, 44, 9, 3, F::Hard, PaintLifePrize),
            Coin("money1", 0, 7, 7),
            Coin("money2", 1, 7, 7),
            Coin("money3", 2, 7, 7),
            Item("scr_levcompl", 530, 240, 1, 1, F::Soft,
                 [](cairo_t* cr, const Tile& t) {
                     PaintBanner(cr, t, "STAGE COMPLETE", "get ready for the next stage");
                 }),
            Item("scr_gameover", 530, 240, 1, 1, F::Soft,
                 [](cairo_t* cr, const Tile& t) { PaintBanner(cr, t, "GAME OVER", "your fighter is lost"); }),
            Item("scr_youlose", 530, 360, 1, 1, F::Soft, PaintNameEntry),
            Question("scr_send", "SEND YOUR SCORE TO THE WORLD HIGH-SCORE TABLE?",
                     "Your name and score go to the world table.", "Needs an Internet connection."),
            Question("scr_exitgame", "LEAVE THE CURRENT GAME?", "Your score will not be recorded.", ""),
            Item("editname", 234, 36, 1, 1, F::Soft, PaintEditLight),
            Yes(),
            No(),
            Cursor(),
        });
    // Here the lights come last, while in the menu file they follow the fixed pictures; each call
    // returns fresh copies.
    Append(items, Lights());
    return items;
}
