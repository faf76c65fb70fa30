/*
 * PaintHelp draws the frame shared by every page, glass panel, credits strip, title and page
 * counter, then switches on page to that page's painter; any page from 3 up falls to the last one.
 * Each page places text at fixed coordinates, and the value WrapText returns is taken as the y
 * from which the next paragraph starts, so paragraphs stack without fixed heights. The third page
 * cuts transparent windows for the prize sprites, and the fourth reuses the game's sprite
 * painters, scaled down, as thumbnails.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "Draw.hpp"
#include "Fonts.hpp"
#include "Painters.hpp"
#include "Panels.hpp"

// The four help pages: a glass panel each, with a title, running text and small pictures.

namespace {

// Sets the body font at the given size and the body text colour; called before each run of plain
// text.
void Body(cairo_t* cr, double size) {
    UseFont(cr, Face::Body, size);
    SetColor(cr, BodyText);
}

// A key cap with its label, left edge at x, top at y; returns the right edge.
double Key(cairo_t* cr, const std::string& label, double x, double y) {
    UseFont(cr, Face::BodyBold, 12);
    // A cap is never narrower than 26 px, otherwise the label width plus 7 px each side; the font
    // is set before measuring so the width matches what is drawn.
    const double w = std::max(26.0, TextWidth(cr, label) + 14);
    RoundedRect(cr, x, y, w, 24, 4);
    CairoPattern p = CairoPattern::Linear(0, y, 0, y + 24);
    p.AddStop(0, 0x2A3A5A);
    p.AddStop(1, 0x101830);
    p.SetSource(cr);
    cairo_fill_preserve(cr);
    SetColor(cr, EdgeCyan, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    SetColor(cr, 0xFFFFFF);
    // Label baseline 16.5 px below the top of the 24 px cap, centred on the cap's middle.
    ShowText(cr, label, x + w / 2, y + 16.5, Align::Center);
    return x + w;
}

void Heading(cairo_t* cr, const std::string& text, double x, double y) {
    UseFont(cr, Face::Title, 22);
    SetColor(cr, EdgeCyan);
    ShowText(cr, text, x, y, Align::Left);
}

void HelpPage1(cairo_t* cr) {
    Body(cr, 14);
    // Each later paragraph starts 8 px below where the one before ended.
    double y = WrapText(cr,
                        "Fly your fighter through an endless chain of stages. A stage ends when you have "
                        "travelled its full length; every stage is harder than the last.",
                        40, 106, 620, 20);
    y = WrapText(cr,
                 "Shoot enemy formations, stations, mega stations and island cannons. Dodge or shoot the "
                 "falling meteorites \u2014 shot meteorites drop prizes.",
                 40, y + 8, 620, 20);
    y = WrapText(cr,
                 "You start with 3 lives and 100 health. Losing all health costs a life; you reappear and "
                 "blink for a moment, untouchable.",
                 40, y + 8, 620, 20);
    // A small map of the screen with the places of the displays.
    const double mx = 40, my = y + 6, mw = 240, mh = 150;
    // The screen map starts 6 px below the last paragraph; its labels sit in the corners and at
    // top centre as on the game screen, and the red strip above HEALTH stands for the bar.
    RoundedRect(cr, mx, my, mw, mh, 6);
    SetColor(cr, 0x02040C, 0.9);
    cairo_fill_preserve(cr);
    SetColor(cr, EdgeCyan, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    UseFont(cr, Face::Body, 11);
    SetColor(cr, 0xFFFFFF);
    ShowText(cr, "LIVES", mx + 8, my + 18, Align::Left);
    ShowText(cr, "SCORE", mx + mw / 2, my + 18, Align::Center);
    ShowText(cr, "STAGE", mx + mw - 8, my + 18, Align::Right);
    ShowText(cr, "WEAPON", mx + 8, my + mh - 10, Align::Left);
    ShowText(cr, "HEALTH", mx + mw - 8, my + mh - 10, Align::Right);
    cairo_rectangle(cr, mx + mw - 60, my + mh - 30, 52, 6);
    SetColor(cr, 0xE02A2A);
    cairo_fill(cr);
    cairo_save(cr);
    // The ship is drawn about x 60 in its own coordinates, so at scale 0.3 its centre line lands
    // 18 px right of the translation, here on the map's middle.
    cairo_translate(cr, mx + mw / 2 - 18, my + mh / 2 - 8);
    cairo_scale(cr, 0.3, 0.3);
    DrawPlayerShip(cr);
    cairo_restore(cr);
    Body(cr, 13);
    // The explanation sits right of the map, 24 px clear of its edge.
    WrapText(cr,
             "Lives top left, score top centre, stage top right. Health bar bottom right; the active "
             "weapon with its seconds left bottom left.",
             mx + mw + 24, my + 30, 340, 19);
    Body(cr, 13);
    WrapText(cr,
             "When the game is over, enter your name for the high-score table and optionally send your "
             "score to the world table.",
             40, my + mh + 26, 620, 19);
}

void HelpPage2(cairo_t* cr) {
    // y is each row's text baseline; key caps start 18 px above it, so the 24 px caps straddle the
    // baseline.
    double y = 110;
    Heading(cr, "MOVE", 40, y);
    double x = 150;
    for (const char* k : {"\u2190", "\u2192", "\u2191", "\u2193"}) {
        // Key returns the cap's right edge; adding 6 leaves a gap before the next cap.
        x = Key(cr, k, x, y - 18) + 6;
    }
    Body(cr, 13);
    ShowText(cr, "or", x + 6, y, Align::Left);
    // Skips past the word "or" before the letter keys.
    x += 30;
    for (const char* k : {"A", "D", "W", "S"}) {
        x = Key(cr, k, x, y - 18) + 6;
    }
    y += 46;
    Heading(cr, "FIRE", 40, y);
    x = 150;
    for (const char* k : {"SPACE", "CTRL", "N"}) {
        x = Key(cr, k, x, y - 18) + 6;
    }
    Body(cr, 13);
    ShowText(cr, "hold to keep firing", x + 8, y, Align::Left);
    y += 46;
    Heading(cr, "PAUSE", 40, y);
    // No gap is added here; the wrapped text starts 12 px past the ESC cap.
    x = Key(cr, "ESC", 150, y - 18);
    Body(cr, 13);
    WrapText(cr, "pauses and asks whether to leave the game (ESC again or NO continues)", x + 12, y, 440, 18);
    y += 56;
    Body(cr, 14);
    y = WrapText(cr,
                 "Steering left or right moves the whole battlefield under you, until you reach its edge.",
                 40, y, 620, 20);
    y = WrapText(cr, "Menus: use the mouse; ESC goes back.", 40, y + 10, 620, 20);
    WrapText(cr, "Name entry: type, BACKSPACE deletes, ENTER confirms.", 40, y + 10, 620, 20);
}

void HelpPage3(cairo_t* cr) {
    Body(cr, 14);
    WrapText(cr,
             "Destroyed meteorites drop prizes. Fly into them \u2014 or touch them with your shield \u2014 "
             "to collect.",
             40, 104, 620, 20);
    struct Slot {
        double x, y;
        const char* name;
        const char* text;
    };
    // Icon slots in page coordinates; the prize sprites show through them from behind.
    static const Slot slots[] = {
        {75, 178, "DOUBLE GUN", "two parallel shots, for a limited time"},
        {75, 243, "HEAVY GUN", "slow, heavy plasma shots"},
        {75, 310, "RAPID GUN", "fast, powerful laser"},
        {360, 170, "SHIELD", "protects your ship for a while; rams enemies; collects prizes"},
        {360, 243, "HEART", "restores 30 health"},
        {360, 310, "EXTRA LIFE", "one more life \u2014 very rare"},
        {190, 396, "MONEY", "bonus points"},
    };
    for (const Slot& s : slots) {
        // The frame is stroked first; the clear below then erases a 56 px square inside this 61 px
        // outline, leaving the stroked border round a transparent window.
        RoundedRect(cr, s.x - 8.5, s.y - 8.5, 61, 61, 12);
        SetColor(cr, EdgeCyan, 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        UseFont(cr, Face::Title, 20);
        SetColor(cr, 0xF0FCFF);
        // Name and description start 60 px right of the slot, beside the frame.
        ShowText(cr, s.name, s.x + 60, s.y + 18, Align::Left);
        Body(cr, 12);
        WrapText(cr, s.text, s.x + 60, s.y + 36, 205, 15);
        cairo_save(cr);
        // CLEAR erases to full transparency, so the prize sprite behind the page shows through;
        // save and restore bring back the normal operator.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        RoundedRect(cr, s.x - 6, s.y - 6, 56, 56, 10);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    Body(cr, 11);
    SetColor(cr, 0x8AA8C8);
    WrapText(cr,
             "Damage per hit: basic and double 10, heavy 15, rapid 20. Timed weapons run out; shields stack.",
             430, 392, 240, 15);
}

void HelpPage4(cairo_t* cr) {
    struct Row {
        const char* name;
        const char* text;
    };
    static const Row rows[] = {
        {"ENEMY SHIPS",
         "Four types with rising armour and points: 50, 100, 150, 200. Higher-level ships fire "
         "more often. Some dodge your shots."},
        {"STATION", "500 points, four turning cannons. Slows the scroll while present."},
        {"MEGA STATION", "1000 points, six cannons."},
        {"ISLAND",
         "30 points per cannon, 4 hits each. Flying into a station or island core costs 30 health."},
        {"METEORITES", "Plain, fire or ice: ramming one costs 10 health. Shooting one drops a prize."},
        {"ENEMY BULLETS", "5, 7 or 12 damage. Fish and comets are harmless."},
    };
    // Six rows 60 px apart from y 100, names at x 150 and text at x 290, leaving the left column
    // for thumbnails.
    double y = 100;
    for (const Row& r : rows) {
        UseFont(cr, Face::Title, 20);
        SetColor(cr, EdgeCyan);
        ShowText(cr, r.name, 150, y + 16, Align::Left);
        Body(cr, 13);
        WrapText(cr, r.text, 290, y + 15, 370, 17);
        y += 60;
    }
    // Thumbnails of what each row means, in the left column.
    auto thumb = [&](double cx, double cy, double scale, double w, double h, auto paint) {
        cairo_save(cr);
        // Centres the w by h layout, scaled, on (cx, cy): the station's 180 by 150 at 0.36 becomes
        // 64.8 by 54, placed from (57.6, 151).
        cairo_translate(cr, cx - w * scale / 2, cy - h * scale / 2);
        cairo_scale(cr, scale, scale);
        paint();
        cairo_restore(cr);
    };
    // Thumbnail centres sit near each row's name baseline, y + 16, from 116 down to 416.
    thumb(60, 120, 0.6, 80, 80, [&] { PaintEnemyShip(cr, Tile{2, 80, 80}, 2); });
    thumb(108, 120, 0.6, 72, 72, [&] { PaintEnemyShip(cr, Tile{0, 72, 72}, 1); });
    thumb(90, 178, 0.36, 180, 150, [&] { PaintStation(cr, Tile{0, 180, 150}, 0); });
    thumb(90, 238, 0.2, 340, 270, [&] { PaintMegaStation(cr, Tile{0, 340, 270}, 1); });
    thumb(90, 298, 0.33, 140, 170, [&] { PaintIsland(cr, Tile{0, 140, 170}); });
    thumb(70, 358, 0.7, 64, 64, [&] { PaintMeteorite(cr, Tile{0, 64, 64}, 1); });
    thumb(112, 358, 0.55, 64, 64, [&] { PaintMeteorite(cr, Tile{3, 64, 64}, 2); });
    thumb(90, 418, 1.6, 16, 16, [&] { PaintEnemyShot(cr, Tile{1, 16, 16}, 3); });
}

}  // namespace

void PaintHelp(cairo_t* cr, const Tile& t, int page) {
    // Titles for pages 0 to 3 in order; the counter below shows page + 1.
    static const char* titles[] = {"HOW TO PLAY", "CONTROLS", "PRIZES", "ENEMIES AND HAZARDS"};
    GlassPanel(cr, 0, 0, t.W, t.H, 16);
    // The page lies over the frame at (50, 20), strip and all.
    CreditsStrip(cr, CreditsStripRect.From(50, 20));
    PanelTitle(cr, titles[page], t.W / 2, 70, 40);
    UseFont(cr, Face::Body, 11);
    SetColor(cr, 0x6A8AAA);
    ShowText(cr, "page " + std::to_string(page + 1) + " of 4", t.W - 30, t.H - 16, Align::Right);
    switch (page) {
        case 0:
            HelpPage1(cr);
            break;
        case 1:
            HelpPage2(cr);
            break;
        case 2:
            HelpPage3(cr);
            break;
        default:
            HelpPage4(cr);
            break;
    }
}
