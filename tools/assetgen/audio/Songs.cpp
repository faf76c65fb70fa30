// The three songs as data. Progressions are scale degrees of the natural minor
// (0 i, 1 ii°, 2 III, 3 iv, 4 v, 5 VI, 6 VII). Every song's last section flows back into its restart
// section, so the loop has no seam.

#include "Songs.hpp"

#include <array>

namespace {

constexpr std::array<int, 7> kNaturalMinor = {0, 2, 3, 5, 7, 8, 10};

}  // namespace

// The table is a function-local static built on the first call, so the returned span stays valid
// for the rest of the program. Each entry holds a function pointer, so a plan is built only when
// its recipe is called.
std::span<const SongFile> SongFiles() {
    static const std::array<SongFile, 3> files{
        {{"1.xm", Songs::Menu}, {"2.xm", Songs::Game}, {"3.xm", Songs::Lose}}};
    return files;
}

namespace Songs {

// The plan is filled with designated initialisers in declaration order, and the sections are
// assigned afterwards. In every section the third value is below the two grooves and the fourth is
// below the two bass lines.
SongPlan Menu() {
    constexpr std::array<int, 4> kDrift = {0, 5, 2, 6};  // i VI III VII
    constexpr std::array<int, 4> kLift = {3, 0, 5, 4};   // iv i VI v
    constexpr std::array<int, 4> kHome = {5, 6, 0, 0};   // VI VII i i
    // Part masks combine by bitwise OR. kBand is the bed plus bass and drums, and individual
    // sections add kHats or kLead on top.
    constexpr unsigned kBed = kPad | kArp;
    constexpr unsigned kBand = kBed | kBass | kDrums;
    SongPlan song{
        .title = "Zarnix: Drift",
        .bpm = 104,
        .keyRoot = 50,  // D-4
        .scale = kNaturalMinor,
        .timbre = {.padHarmonics = 28, .leadHarmonics = 14},
        .levels = {.kick = 64,
                   .snare = 46,
                   .hats = 28,
                   .bass = 60,
                   .pad = 30,
                   .arp = 36,
                   .lead = 50,
                   .echo = 0,
                   .shaker = 16,
                   .arpEcho = 20,
                   .leadDouble = 30},
        .grooves = {{"x.........x.....", "....o.......x...", "..o...o...o...oO", "...o...x...o...x"},
                    {"x.......x.......", "............x...", "o.o.o.o.o.o.o.o.", ".o.o.o.x.o.o.o.x"}},
        .bassLines = {"R.......5...O...", "R.....R.^.R.5..."},
        .arpFigure = "0123210312320123",
        .melodyDensity = 0.35,
        .leadLowDegree = 4,
        .restartPosition = 0,
        .sections = {},
    };
    // Thirteen sections, which open and close on kDrift with the bed alone. The fifth value is
    // non-zero only where kLead is in the mask, and the sections that share a fifth value (11, 12)
    // also share a progression.
    song.sections = {
        {kDrift, kBed},
        {kDrift, kBed | kBass | kHats, 1, 0},
        {kDrift, kBand, 0, 0, 0, true},
        {kLift, kBand | kLead, 0, 1, 11},
        {kDrift, kBand | kLead, 0, 0, 12},
        {kHome, kBand | kLead, 0, 1, 13, true},
        {kLift, kBed | kBass, 0, 0},
        {kDrift, kBed | kBass | kHats | kLead, 1, 0, 14},
        {kLift, kBand | kLead, 0, 1, 11},
        {kHome, kBand | kLead, 0, 1, 15, true},
        {kDrift, kBand | kLead, 0, 0, 12},
        {kLift, kBed | kBass | kHats, 1, 1},
        {kDrift, kBed},
    };
    return song;
}

// Game keeps three grooves and four bass lines. Its sections use third values 0 to 2 and fourth
// values 0 to 3, within those counts.
SongPlan Game() {
    constexpr std::array<int, 4> kDrive = {0, 5, 2, 6};  // i VI III VII
    constexpr std::array<int, 4> kPush = {0, 3, 5, 4};   // i iv VI v
    constexpr std::array<int, 4> kBreak = {5, 6, 0, 0};  // VI VII i i
    constexpr std::array<int, 4> kClimb = {3, 4, 5, 6};  // iv v VI VII
    constexpr unsigned kEngine = kDrums | kBass;
    // kFull is the engine plus pad, arpeggio, lead and echo. The kBreak sections instead spell out
    // single parts such as kKick and kHats.
    constexpr unsigned kFull = kEngine | kPad | kArp | kLead | kEcho;
    SongPlan song{
        .title = "Zarnix: Afterburner",
        .bpm = 140,
        .keyRoot = 46,
        .scale = kNaturalMinor,
        .timbre = {.padHarmonics = 40, .leadHarmonics = 24},
        .levels = {.kick = 56,
                   .snare = 64,
                   .hats = 38,
                   .bass = 54,
                   .pad = 26,
                   .arp = 32,
                   .lead = 46,
                   .echo = 22,
                   .shaker = 24,
                   .arpEcho = 20,
                   .leadDouble = 34},
        .grooves = {{"x...x...x...x...", "....x.......x...", "o.x.o.x.o.x.o.xO", ".x.o.x.o.x.o.x.o"},
                    {"x.....x.x...x...", "....x.......x..o", "xoxoxoxoxoxoxoxO", "..x...x...x...x."},
                    {"x.......x.......", "................", "..x...x...x...x.", ".o.o.o.o.o.o.o.o"}},
        .bassLines = {"R.R.O.R.R.R.O.5.", "RRO.RRO.RR5.RRO.", "R.......R.......", "R..R..O.R..R..5."},
        .arpFigure = "0120120120120123",
        .melodyDensity = 0.6,
        .leadLowDegree = 5,
        .restartPosition = 0,
        .sections = {},
    };
    // Twenty sections, with the sixth value true on every second one. Each fifth value from 21 to
    // 26 appears twice, each time with the same progression, and 27 appears once.
    song.sections = {
        {kDrive, kEngine | kPad, 0, 0},
        {kDrive, kEngine | kPad | kArp, 0, 0, 0, true},
        {kDrive, kFull, 0, 0, 21},
        {kPush, kFull, 1, 1, 22, true},
        {kDrive, kFull, 0, 0, 21},
        {kPush, kFull, 1, 1, 23, true},
        {kBreak, kBass | kHats | kKick | kArp, 2, 2},
        {kBreak, kBass | kHats | kKick | kArp | kPad | kLead, 2, 3, 24, true},
        {kClimb, kFull, 1, 3, 25},
        {kClimb, kFull, 1, 1, 26, true},
        {kDrive, kEngine, 0, 0},
        {kDrive, kEngine | kPad | kArp, 0, 0, 0, true},
        {kDrive, kFull, 0, 0, 21},
        {kPush, kFull, 1, 1, 22, true},
        {kBreak, kPad | kArp | kBass, 2, 2},
        {kBreak, kPad | kArp | kBass | kHats | kLead | kEcho, 2, 3, 24, true},
        {kClimb, kFull, 1, 3, 25},
        {kClimb, kFull, 1, 1, 26, true},
        {kDrive, kFull, 0, 0, 27},
        {kPush, kFull, 1, 1, 23, true},
    };
    return song;
}

// Lose has one groove, and every section uses groove 0. Each mask is kBed or kBed plus kLead, so
// the arpeggio, hats and snare never enter, which matches their zero levels.
SongPlan Lose() {
    constexpr std::array<int, 4> kFall = {0, 5, 3, 4};   // i VI iv v
    constexpr std::array<int, 4> kDusk = {0, 3, 6, 2};   // i iv VII III
    constexpr std::array<int, 4> kAshes = {5, 3, 0, 0};  // VI iv i i
    constexpr unsigned kBed = kPad | kBass | kKick;
    // The level fields left out below, shaker and arpEcho, take SongPlan's default member values
    // under the aggregate-initialisation rules.
    SongPlan song{
        .title = "Zarnix: Ashes",
        .bpm = 74,
        .keyRoot = 52,  // E-4
        .scale = kNaturalMinor,
        .timbre = {.padHarmonics = 12, .leadHarmonics = 8},
        .levels = {.kick = 60,
                   .snare = 0,
                   .hats = 0,
                   .bass = 62,
                   .pad = 38,
                   .arp = 0,
                   .lead = 48,
                   .echo = 0,
                   .leadDouble = 28},
        .grooves = {{"x..o............", "................", "................"}},
        .bassLines = {"R.......5.......", "R...........^..."},
        .arpFigure = "................",
        .melodyDensity = 0.15,
        .leadLowDegree = 0,
        .restartPosition = 0,
        .sections = {},
    };
    // Six sections: the lead plays in the middle four, with fifth values 31 to 34, and is absent
    // in the first and last.
    song.sections = {
        {kFall, kBed, 0, 0},
        {kFall, kBed | kLead, 0, 0, 31},
        {kDusk, kBed | kLead, 0, 1, 32},
        {kAshes, kBed | kLead, 0, 0, 33},
        {kFall, kBed | kLead, 0, 0, 34},
        {kDusk, kBed, 0, 1},
    };
    return song;
}

}  // namespace Songs
