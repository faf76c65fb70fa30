#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "ArtItem.hpp"

// The painters of every picture, grouped by the file that holds them. Each paints one tile into a
// context already placed at the tile's top-left corner (see RenderItem).

// Space: backgrounds, planets, hyperspace portal, lamp glows.
// The space layers join their own top edge every this many rows: a stage stacks their tiles this far
// apart.
constexpr double SpaceLayerPeriod = 599;
// The far space layer, repeating every SpaceLayerPeriod rows down the tile.
void PaintMore(cairo_t* cr, const Tile& t);
void PaintMore1(cairo_t* cr, const Tile& t);
void PaintMore2(cairo_t* cr, const Tile& t);
// The menu file's "more" and "more1": the play layers with borders that fade out, for turning.
void PaintTitleSpace(cairo_t* cr, const Tile& t);
void PaintTitleSpace1(cairo_t* cr, const Tile& t);
void PaintHyper(cairo_t* cr, const Tile& t);
void PaintPlanets1(cairo_t* cr, const Tile& t);
void PaintPlanets2(cairo_t* cr, const Tile& t);
void PaintLamp(cairo_t* cr, const Tile& t, uint32_t rgb);
void PaintFlare(cairo_t* cr, const Tile& t);
// A w x h opaque space backdrop (the loading screen's).
void PaintSpaceBackdrop(cairo_t* cr, double w, double h, uint32_t seed);
// A lit sphere of radius r at (cx, cy): kind 0 gas bands, 1 desert, 2 ocean, 3 grey moon, 4 lava,
// 5 ice, 6 jungle, 7 violet gas; `ringed` adds a ring.
void PaintPlanet(cairo_t* cr, double cx, double cy, double r, int kind, uint32_t seed, bool ringed);

// The player's ship and what flies with it.
void PaintPlayer(cairo_t* cr, const Tile& t);
void PaintPlayerGuns(cairo_t* cr, const Tile& t);
void PaintShield(cairo_t* cr, const Tile& t);
void PaintTrail(cairo_t* cr, const Tile& t, bool nitro);
void PaintBolt(cairo_t* cr, const Tile& t);
void PaintNeedle(cairo_t* cr, const Tile& t);
void PaintPlasma(cairo_t* cr, const Tile& t);
void PaintMuzzleFlash(cairo_t* cr, const Tile& t);
void PaintHealthBar(cairo_t* cr, const Tile& t);
void PaintHealthFrame(cairo_t* cr, const Tile& t);
// The intact ship (120 x 100 units) at the current origin; used by the menu art and the life prize.
void DrawPlayerShip(cairo_t* cr);

// Enemy side. `type` is the image's own number: enemyship1 .. enemyship4 -> 1 .. 4.
void PaintEnemyShip(cairo_t* cr, const Tile& t, int type);
void PaintEnemyShot(cairo_t* cr, const Tile& t, int kind);
void PaintSolid(cairo_t* cr, const Tile& t);
void PaintStation(cairo_t* cr, const Tile& t, int design);
void PaintMegaStation(cairo_t* cr, const Tile& t, int design);
void PaintTurret(cairo_t* cr, const Tile& t);
void PaintIslandCore(cairo_t* cr, const Tile& t);
void PaintIsland(cairo_t* cr, const Tile& t);

// Rocks, tails and small creatures. kind: 0 plain, 1 fire, 2 ice.
void PaintMeteorite(cairo_t* cr, const Tile& t, int kind);
void PaintRockTail(cairo_t* cr, const Tile& t, bool fire);
void PaintFish(cairo_t* cr, const Tile& t);
void PaintComet(cairo_t* cr, const Tile& t);

// Explosions; the style names the look (see PaintEffects.cpp).
enum class Blast { Big, Spark, Mega, Ice, Fire, Rock, Plasma, Small };
void PaintExplosion(cairo_t* cr, const Tile& t, Blast style, int frames);

// Prizes. kind: 1 double gun, 2 heavy gun, 3 rapid gun.
void PaintWeaponPrize(cairo_t* cr, const Tile& t, int kind);
void PaintShieldPrize(cairo_t* cr, const Tile& t);
void PaintHeart(cairo_t* cr, const Tile& t);
void PaintLifePrize(cairo_t* cr, const Tile& t);
// metal: 0 bronze, 1 silver, 2 gold; frames: the number of steps of one half turn.
void PaintCoin(cairo_t* cr, const Tile& t, int metal);

// GUI pieces.
void PaintButton(cairo_t* cr, const Tile& t, const std::string& normal, const std::string& other,
                 bool values);
void PaintEditDark(cairo_t* cr, const Tile& t);
void PaintEditLight(cairo_t* cr, const Tile& t);
void PaintCursor(cairo_t* cr, const Tile& t);
void PaintGlyphs(cairo_t* cr, const Tile& t);

// Screens and panels.
void PaintLogo(cairo_t* cr, const Tile& t);
void PaintLoading(cairo_t* cr, const Tile& t);
void PaintMainBack(cairo_t* cr, const Tile& t);
void PaintTitle(cairo_t* cr, const Tile& t);
void PaintBefore(cairo_t* cr, const Tile& t);
void PaintHelp(cairo_t* cr, const Tile& t, int page);
void PaintHighScores(cairo_t* cr, const Tile& t);
void PaintOptions(cairo_t* cr, const Tile& t);
// A question dialog: heading, two lines, and room for the Yes/No buttons.
void PaintQuestion(cairo_t* cr, const Tile& t, const std::string& heading, const std::string& line1,
                   const std::string& line2);
void PaintBanner(cairo_t* cr, const Tile& t, const std::string& heading, const std::string& line);
void PaintNameEntry(cairo_t* cr, const Tile& t);
