#include <algorithm>
#include <cmath>
#include <tuple>

#include "Draw.hpp"
#include "Fonts.hpp"
#include "Painters.hpp"
#include "Panels.hpp"

namespace {

// The "Zarnix" emblem: a hexagonal ring round a lightning-cut Z, centred at (cx, cy), radius r.
void Emblem(cairo_t* cr, double cx, double cy, double r) {
    Glow(cr, cx, cy, r * 1.5, EdgeCyan, 0.35);
    auto hexagon = [&](double rr) {
        cairo_new_sub_path(cr);
        for (int k = 0; k < 6; ++k) {
            const double a = M_PI / 6 + k * M_PI / 3;
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
        cairo_close_path(cr);
    };
    hexagon(r);
    hexagon(r * 0.82);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillMetal(cr, cx - r, cy - r, 2 * r, 2 * r, 0xB8C8DA);
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    hexagon(r * 0.82);
    CairoPattern core = CairoPattern::Radial(cx - r * 0.3, cy - r * 0.3, 1, cx, cy, r * 0.82);
    core.AddStop(0, 0x1A3A6A);
    core.AddStop(1, 0x050A1A);
    core.SetSource(cr);
    cairo_fill(cr);
    // The Z, cut through by a bolt.
    const double s = r * 0.5;
    cairo_move_to(cr, cx - s, cy - s);
    cairo_line_to(cr, cx + s, cy - s);
    cairo_line_to(cr, cx + s, cy - s * 0.62);
    cairo_line_to(cr, cx - s * 0.35, cy + s * 0.62);
    cairo_line_to(cr, cx + s, cy + s * 0.62);
    cairo_line_to(cr, cx + s, cy + s);
    cairo_line_to(cr, cx - s, cy + s);
    cairo_line_to(cr, cx - s, cy + s * 0.62);
    cairo_line_to(cr, cx + s * 0.35, cy - s * 0.62);
    cairo_line_to(cr, cx - s, cy - s * 0.62);
    cairo_close_path(cr);
    CairoPattern z = CairoPattern::Linear(cx - s, cy - s, cx + s, cy + s);
    z.AddStop(0, 0xFFFFFF);
    z.AddStop(0.5, 0x9AF0FF);
    z.AddStop(1, 0x2A9AD0);
    z.SetSource(cr);
    cairo_fill(cr);
}

}  // namespace

void PaintLogo(cairo_t* cr, const Tile& t) {
    Emblem(cr, t.W / 2, 100, 76);
    UseFont(cr, Face::Title, 44);
    GlowText(cr, "THE ZARNIX TEAM", t.W / 2, 222, Align::Center, 0xF0FCFF, EdgeCyan, 0.45);
    UseFont(cr, Face::Body, 13);
    SetColor(cr, 0x8AB8D8);
    ShowText(cr, "P R E S E N T S", t.W / 2, 248, Align::Center);
}

void PaintLoading(cairo_t* cr, const Tile& t) {
    PaintSpaceBackdrop(cr, t.W, t.H, 0x10AD);
    PaintPlanet(cr, 660, 700, 300, 2, 0x10AE, false);
    UseFont(cr, Face::Title, 72);
    GlowText(cr, "LOADING\u2026", t.W / 2, 290, Align::Center, 0xFFFFFF, EdgeCyan, 0.6);
    // A decorative progress rail.
    RoundedRect(cr, 250, 320, 300, 10, 5);
    SetColor(cr, 0x0A1430, 0.9);
    cairo_fill_preserve(cr);
    SetColor(cr, EdgeCyan, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    RoundedRect(cr, 252, 322, 190, 6, 3);
    CairoPattern p = CairoPattern::Linear(252, 0, 442, 0);
    p.AddStop(0, 0x1A6AA0);
    p.AddStop(1, 0xBFF8FF);
    p.SetSource(cr);
    cairo_fill(cr);
    UseFont(cr, Face::Body, 15);
    SetColor(cr, 0x9AB8D8);
    ShowText(cr, "please wait", t.W / 2, 362, Align::Center);
}

void PaintMainBack(cairo_t* cr, const Tile& t) {
    // A console frame round the open window, which stays clear: the title, the high-score page and
    // the turning starfield are drawn beneath this picture, the credits line runs along its top edge,
    // and every menu button comes to rest inside it, so no frame line runs behind a button.
    const Box& open = MenuWindow;
    cairo_rectangle(cr, 0, 0, t.W, t.H);
    cairo_rectangle(cr, open.X, open.Y, open.W, open.H);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    CairoPattern p = CairoPattern::Linear(0, 0, 0, t.H);
    p.AddStop(0, 0x141C30, 0.96);
    p.AddStop(0.8, 0x0A0F1E, 0.96);
    p.AddStop(1, 0x04060C, 0.98);
    p.SetSource(cr);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Rivets and panel seams on the frame's sides.
    for (double y = 60; y < open.Bottom(); y += 60) {
        for (double x : {14.0, 786.0}) {
            cairo_arc(cr, x, y, 2.2, 0, 2 * M_PI);
            SetColor(cr, 0x5A6A86);
            cairo_fill(cr);
        }
        for (double x0 : {0.0, open.Right()}) {
            cairo_rectangle(cr, x0 + 4, y + 28, 42, 1);
            SetColor(cr, 0x000000, 0.5);
            cairo_fill(cr);
        }
    }
    // The cyan window edge on the frame side of the opening, its glow spreading outward.
    for (int k = 5; k >= 2; --k) {
        cairo_rectangle(cr, open.X - k + 0.5, open.Y - k + 0.5, open.W + 2 * k - 1, open.H + 2 * k - 1);
        SetColor(cr, EdgeCyan, 0.1 * (6 - k));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, open.X - 0.5, open.Y - 0.5, open.W + 1, open.H + 1);
    SetColor(cr, 0xBFF8FF, 0.95);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Corner brackets.
    const double left = open.X - 1, right = open.Right() + 1, top = open.Y - 1, bottom = open.Bottom() + 1;
    for (auto [x, y, sx, sy] :
         {std::tuple{left, top, 1, 1}, {right, top, -1, 1}, {left, bottom, 1, -1}, {right, bottom, -1, -1}}) {
        cairo_move_to(cr, x - sx * 4, y + sy * 40);
        cairo_line_to(cr, x - sx * 4, y - sy * 4);
        cairo_line_to(cr, x + sx * 40, y - sy * 4);
        SetColor(cr, EdgeCyan, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // Bottom console, under the window: small status lamps and the name plate.
    for (int k = 0; k < 12; ++k) {
        const double x = 40 + k * 12;
        cairo_rectangle(cr, x, open.Bottom() + 12, 8, 4);
        SetColor(cr, k % 3 == 0 ? 0xFFB030 : EdgeCyan, 0.7);
        cairo_fill(cr);
    }
    UseFont(cr, Face::Title, 18);
    SetColor(cr, 0x5A7A9A);
    ShowText(cr, "ZARNIX", 760, 596, Align::Right);
    LampSocket(cr, 10, 102);
}

void PaintTitle(cairo_t* cr, const Tile& t) {
    UseFont(cr, Face::Title, 118);
    const std::string word = "ZARNIX";
    const double baseline = 96;
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (double w : {14.0, 9.0, 5.0}) {
        cairo_new_path(cr);
        TextPath(cr, word, t.W / 2, baseline, Align::Center);
        SetColor(cr, EdgeCyan, 0.18);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    TextPath(cr, word, t.W / 2, baseline, Align::Center);
    CairoPattern metal = CairoPattern::Linear(0, 10, 0, baseline);
    metal.AddStop(0, 0xFFFFFF);
    metal.AddStop(0.45, 0xC8D8E8);
    metal.AddStop(0.5, 0x6A7A90);
    metal.AddStop(1, 0xDDE8F4);
    metal.SetSource(cr);
    cairo_fill_preserve(cr);
    SetColor(cr, 0x0A1430);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    UseFont(cr, Face::Body, 13);
    SetColor(cr, 0x9AE8FF);
    ShowText(cr, "S P A C E   S H O O T E R", t.W / 2, 114, Align::Center);
}

void PaintBefore(cairo_t* cr, const Tile&) {
    // The lower left: a planet's limb rising out of the corner and the fighter climbing past it. The
    // button column on the right (x 480 and beyond) stays clear.
    PaintPlanet(cr, 405, 70, 22, 3, 0xBEF1, false);
    PaintPlanet(cr, 110, 610, 400, 6, 0xBEF0, false);
    cairo_save(cr);
    cairo_translate(cr, 150, 60);
    cairo_rotate(cr, -0.18);
    cairo_scale(cr, 1.3, 1.3);
    Tile trail{3, 32, 64};
    for (double x : {52.0, 68.0}) {
        cairo_save(cr);
        cairo_translate(cr, x - 16, 92);
        PaintTrail(cr, trail, false);
        cairo_restore(cr);
    }
    DrawPlayerShip(cr);
    cairo_restore(cr);
}

void PaintHighScores(cairo_t* cr, const Tile& t) {
    GlassPanel(cr, 0, 0, t.W, t.H, 16);
    PanelTitle(cr, "HIGH SCORES", t.W / 2, 62, 44);
    UseFont(cr, Face::Title, 22);
    SetColor(cr, EdgeCyan);
    ShowText(cr, "PLACE", 102, 128, Align::Center);
    ShowText(cr, "NAME", 315, 128, Align::Center);
    ShowText(cr, "SCORE", 533, 128, Align::Center);
    // Ten row bands behind the white table text, which the game writes from page y 141 + 23 i: its
    // letters reach from 7 to 26 pixels below that, descenders and all.
    for (int i = 0; i < 10; ++i) {
        RoundedRect(cr, 30, 146 + 23 * i, t.W - 60, 22, 4);
        SetColor(cr, i % 2 == 0 ? 0x000000 : 0x0A1A3A, 0.55);
        cairo_fill(cr);
    }
}

void PaintOptions(cairo_t* cr, const Tile& t) {
    GlassPanel(cr, 0, 0, t.W, t.H, 16);
    PanelTitle(cr, "OPTIONS", t.W / 2, 70, 46);
    static const char* labels[] = {"SCREEN MODE", "MUSIC", "SOUND", "PLAYER INFO"};
    static const double rows[] = {170, 233, 296, 357};
    for (int i = 0; i < 4; ++i) {
        UseFont(cr, Face::Title, 28);
        SetColor(cr, 0xE0F4FF);
        ShowText(cr, labels[i], 345, rows[i] + 29, Align::Right);
        cairo_rectangle(cr, 60, rows[i] + 38, 290, 1);
        SetColor(cr, EdgeCyan, 0.25);
        cairo_fill(cr);
    }
    // Under the edit box the game puts at (381, 357), 234 x 32 on this picture, ending where it ends,
    // above the panel's lower edge.
    SetColor(cr, 0x8AA8C8);
    FitText(cr, Face::Body, 11, 8, "free text, up to 12 characters, sent with your score",
            Box{200, 396, 415, 18}, Align::Right);
}

void PaintQuestion(cairo_t* cr, const Tile& t, const std::string& heading, const std::string& line1,
                   const std::string& line2) {
    GlassPanel(cr, 0, 0, t.W, t.H, 18);
    // The texts stack down from the heading and stop above the tray where the buttons rest.
    SetColor(cr, 0xF0FCFF);
    const double y = FitText(cr, Face::Title, 34, 24, heading, Box{40, 80, 450, 90}, Align::Left);
    SetColor(cr, BodyText);
    const double y2 = FitText(cr, Face::Body, 15, 11, line1, Box{40, y + 12, 450, 290 - y - 12}, Align::Left);
    SetColor(cr, 0x8AA8C8);
    FitText(cr, Face::Body, 13, 10, line2, Box{40, y2 + 6, 450, 290 - y2 - 6}, Align::Left);
    // A recessed tray where the Yes and No buttons come to rest.
    RoundedRect(cr, 330, 296, 150, 48, 10);
    SetColor(cr, 0x000000, 0.35);
    cairo_fill_preserve(cr);
    SetColor(cr, EdgeCyan, 0.3);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void PaintBanner(cairo_t* cr, const Tile& t, const std::string& heading, const std::string& line) {
    GlassPanel(cr, 0, 0, t.W, t.H, 18);
    UseFont(cr, Face::Title, 64);
    GlowText(cr, heading, t.W / 2, t.H / 2 + 14, Align::Center, 0xFFFFFF, EdgeCyan, 0.7);
    UseFont(cr, Face::Body, 14);
    SetColor(cr, 0x9AC8E8);
    ShowText(cr, line, t.W / 2, t.H / 2 + 50, Align::Center);
}

void PaintNameEntry(cairo_t* cr, const Tile& t) {
    GlassPanel(cr, 0, 0, t.W, t.H, 18);
    UseFont(cr, Face::Title, 30);
    GlowText(cr, "GAME OVER \u2014 YOU LOSE", t.W / 2, 44, Align::Center, 0xFFFFFF, 0xFF4A5A, 0.5);
    UseFont(cr, Face::Title, 20);
    SetColor(cr, EdgeCyan);
    ShowText(cr, "YOUR SCORE IS:", t.W / 2, 74, Align::Center);
    // Light plate behind the near-black score digits.
    RoundedRect(cr, 155, 80, 220, 48, 8);
    CairoPattern plate = CairoPattern::Linear(0, 80, 0, 128);
    plate.AddStop(0, 0xF4FAFF);
    plate.AddStop(1, 0xB8CCDC);
    plate.SetSource(cr);
    cairo_fill_preserve(cr);
    SetColor(cr, EdgeCyan);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    UseFont(cr, Face::Title, 20);
    SetColor(cr, EdgeCyan);
    ShowText(cr, "ENTER YOUR NAME:", t.W / 2, 232, Align::Center);
    // Light surround of the name box at (148, 248), 234 x 36.
    RoundedRect(cr, 140, 241, 250, 50, 10);
    SetColor(cr, 0xDDE8F2, 0.9);
    cairo_fill_preserve(cr);
    SetColor(cr, EdgeCyan);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    UseFont(cr, Face::Body, 13);
    SetColor(cr, 0x8AA8C8);
    ShowText(cr, "press ENTER to confirm", t.W / 2, 326, Align::Center);
}
