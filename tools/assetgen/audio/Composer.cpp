#include "Composer.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>

#include "Harmony.hpp"
#include "Melody.hpp"
#include "NoiseSource.hpp"

namespace {

constexpr int kRows = 64;
constexpr int kStepsPerBar = 16;

// Instrument numbers in every module, in the order Instruments() adds them.
enum Instrument : std::uint8_t {
    kKickIns = 1,
    kSnareIns,
    kClosedHatIns,
    kOpenHatIns,
    kBassIns,
    kPadIns,
    kLeadIns,
    kPluckIns,
    kShakerIns,
    kLeadDoubleIns
};

// How far sharp the lead's double is tuned: enough to beat slowly against the lead, not enough to
// sound out of tune.
constexpr double kLeadDoubleCents = 8.0;
// Dotted eighth: how far the echoes trail their parts, in rows.
constexpr int kEchoDelay = 3;

std::vector<XmInstrument> Instruments(const SongPlan& song) {
    return {InstrumentBank::Kick(),
            InstrumentBank::Snare(),
            InstrumentBank::ClosedHat(),
            InstrumentBank::OpenHat(),
            InstrumentBank::Bass(),
            InstrumentBank::Pad(song.timbre),
            InstrumentBank::Lead(song.timbre),
            InstrumentBank::Pluck(),
            InstrumentBank::Shaker(),
            InstrumentBank::LeadDouble(song.timbre, kLeadDoubleCents)};
}

// The channel of each part, or -1 when no section uses it; pads take three channels in a row. The
// companions (shaker, arpeggio echo, lead double) come after the parts they go with, when the song
// gives them a level.
struct Channels {
    int kick = -1, snare = -1, hats = -1, bass = -1, pad = -1, arp = -1, lead = -1, echo = -1;
    int shaker = -1, arpEcho = -1, leadDouble = -1;
    int count = 0;
};

bool HasShaker(const SongPlan& song) {
    return song.levels.shaker > 0 && std::any_of(song.grooves.begin(), song.grooves.end(),
                                                 [](const Groove& g) { return !g.shaker.empty(); });
}

Channels AssignChannels(const SongPlan& song) {
    unsigned used = 0;
    for (const SectionPlan& s : song.sections) {
        used |= s.parts;
    }
    Channels c;
    auto take = [&](unsigned part, int& channel, int width) {
        if (used & part) {
            channel = c.count;
            c.count += width;
        }
    };
    take(kKick, c.kick, 1);
    take(kSnare, c.snare, 1);
    take(kHats, c.hats, 1);
    take(kBass, c.bass, 1);
    take(kPad, c.pad, 3);
    take(kArp, c.arp, 1);
    take(kLead, c.lead, 1);
    take(kEcho, c.echo, 1);
    // A companion is taken like a part, under the part it goes with.
    constexpr unsigned kNone = 0;
    take(HasShaker(song) ? unsigned{kHats} : kNone, c.shaker, 1);
    take(song.levels.arpEcho > 0 ? unsigned{kArp} : kNone, c.arpEcho, 1);
    take(song.levels.leadDouble > 0 ? unsigned{kLead} : kNone, c.leadDouble, 1);
    return c;
}

// Where each part sits, 0 (left) .. 128 (middle) .. 255 (right). The low end (kick, bass) stays in the
// middle, where it carries best; the snare sits just off it. Everything else is spread: pad voices to
// the left, the middle and the right, and each companion on the far side of the part it goes with.
namespace Pan {
constexpr int kKick = 128, kBass = 128, kSnare = 116;
constexpr int kHats = 176, kShaker = 80;
constexpr std::array<int, 3> kPadVoices = {48, 128, 208};
constexpr int kArp = 76, kArpEcho = 196;
constexpr int kLead = 108, kLeadDouble = 164, kEcho = 212;
}  // namespace Pan

// Panning is set again at the top of every pattern, so that a loop or a resumed song has the right
// stereo picture from its first row.
void SetPanning(XmPattern& p, const Channels& c) {
    const std::array<std::pair<int, int>, 13> pans = {{{c.kick, Pan::kKick},
                                                       {c.snare, Pan::kSnare},
                                                       {c.hats, Pan::kHats},
                                                       {c.shaker, Pan::kShaker},
                                                       {c.bass, Pan::kBass},
                                                       {c.pad, Pan::kPadVoices[0]},
                                                       {c.pad < 0 ? -1 : c.pad + 1, Pan::kPadVoices[1]},
                                                       {c.pad < 0 ? -1 : c.pad + 2, Pan::kPadVoices[2]},
                                                       {c.arp, Pan::kArp},
                                                       {c.arpEcho, Pan::kArpEcho},
                                                       {c.lead, Pan::kLead},
                                                       {c.leadDouble, Pan::kLeadDouble},
                                                       {c.echo, Pan::kEcho}}};
    for (const auto& [channel, pan] : pans) {
        if (channel >= 0) {
            p.At(0, channel).effect = 0x08;
            p.At(0, channel).param = static_cast<std::uint8_t>(pan);
        }
    }
}

void PutNote(XmPattern& p, int row, int channel, int note, std::uint8_t instrument, int volume) {
    if (row < 0 || row >= kRows) {
        return;
    }
    XmCell& cell = p.At(row, channel);
    cell.note = static_cast<std::uint8_t>(std::clamp(note, 1, 96));
    cell.instrument = instrument;
    cell.volume = static_cast<std::uint8_t>(0x10 + std::clamp(volume, 0, 64));
}

void PutKeyOff(XmPattern& p, int row, int channel) {
    if (row >= 0 && row < kRows && p.At(row, channel).note == 0) {
        p.At(row, channel).note = kXmKeyOff;
    }
}

int Scaled(int level, int accentPercent) {
    return level * accentPercent / 100;
}

// The last bar of a section with a fill: the snare builds up through the bar.
constexpr std::string_view kFill = "....x...x.x.xoxx";

void WriteDrums(XmPattern& p, const Channels& c, const SongPlan& song, const SectionPlan& s,
                NoiseSource& rng) {
    const Groove& g = song.grooves[static_cast<std::size_t>(s.groove)];
    for (int bar = 0; bar < 4; ++bar) {
        const bool fillBar = s.fill && bar == 3;
        for (int step = 0; step < kStepsPerBar; ++step) {
            const int row = bar * kStepsPerBar + step;
            const auto at = static_cast<std::size_t>(step);
            if ((s.parts & kKick) && g.kick[at] != '.') {
                PutNote(p, row, c.kick, kXmMiddleC, kKickIns,
                        Scaled(song.levels.kick, g.kick[at] == 'x' ? 100 : 65));
            } else if ((s.parts & kKick) && step == 14 && bar % 2 == 1 && rng.Chance(0.35)) {
                // An occasional pickup kick keeps repeated bars from sounding looped.
                PutNote(p, row, c.kick, kXmMiddleC, kKickIns, Scaled(song.levels.kick, 55));
            }
            const char snare = fillBar ? kFill[at] : g.snare[at];
            if ((s.parts & kSnare) && snare != '.') {
                const int accent = fillBar ? 55 + 3 * step : (snare == 'x' ? 100 : 45);
                PutNote(p, row, c.snare, kXmMiddleC, kSnareIns, Scaled(song.levels.snare, accent));
            }
            if ((s.parts & kHats) && g.hats[at] != '.') {
                const char h = g.hats[at];
                PutNote(p, row, c.hats, kXmMiddleC, h == 'O' ? kOpenHatIns : kClosedHatIns,
                        Scaled(song.levels.hats, h == 'o' ? 60 : 100));
            }
            if ((s.parts & kHats) && c.shaker >= 0 && !g.shaker.empty() && g.shaker[at] != '.') {
                PutNote(p, row, c.shaker, kXmMiddleC, kShakerIns,
                        Scaled(song.levels.shaker, g.shaker[at] == 'x' ? 100 : 55));
            }
        }
    }
}

// Bass root in the octave two below the tonic, kept within a seventh so lines stay low and even.
int BassRoot(const SongPlan& song, int chordDegree) {
    const int tonic = song.keyRoot - 24;
    int note = Harmony::DegreeNote(song, ((chordDegree % 7) + 7) % 7) - 24;
    if (note - tonic > 7) {
        note -= 12;
    }
    return note;
}

void WriteBass(XmPattern& p, const Channels& c, const SongPlan& song, const SectionPlan& s) {
    const std::string_view line = song.bassLines[static_cast<std::size_t>(s.bassLine)];
    for (int bar = 0; bar < 4; ++bar) {
        const int chord = s.chords[static_cast<std::size_t>(bar)];
        const int root = BassRoot(song, chord);
        for (int step = 0; step < kStepsPerBar; ++step) {
            const int row = bar * kStepsPerBar + step;
            const char symbol = line[static_cast<std::size_t>(step)];
            int note = root;
            switch (symbol) {
                case '.':
                    continue;
                case '^':
                    PutKeyOff(p, row, c.bass);
                    continue;
                case '3':
                    note = root + Harmony::DegreeNote(song, chord + 2) - Harmony::DegreeNote(song, chord);
                    break;
                case '5':
                    note = root + Harmony::DegreeNote(song, chord + 4) - Harmony::DegreeNote(song, chord);
                    break;
                case 'O':
                    note = root + 12;
                    break;
                default:
                    break;
            }
            PutNote(p, row, c.bass, note, kBassIns, Scaled(song.levels.bass, step % 4 == 0 ? 100 : 82));
        }
    }
}

// Three pad voices move to the nearest tones of each new chord, so chords change smoothly.
// voices carries the voicing from one section to the next.
void WritePad(XmPattern& p, const Channels& c, const SongPlan& song, const SectionPlan& s,
              std::array<int, 3>& voices) {
    for (int bar = 0; bar < 4; ++bar) {
        const auto triad = Harmony::Triad(s.chords[static_cast<std::size_t>(bar)]);
        std::array<int, 3> pcs{};
        for (int i = 0; i < 3; ++i) {
            pcs[static_cast<std::size_t>(i)] =
                Harmony::DegreeNote(song, triad[static_cast<std::size_t>(i)]) % 12;
        }
        std::array<int, 3> order = {0, 1, 2};
        std::array<int, 3> best{};
        int bestCost = 1 << 30;
        do {
            std::array<int, 3> candidate{};
            int cost = 0;
            for (std::size_t v = 0; v < 3; ++v) {
                const int from = voices[v];
                int to = from - ((from - pcs[static_cast<std::size_t>(order[v])]) % 12 + 12) % 12;
                if (from - to > 6) {
                    to += 12;
                }
                // Keep the pad in its register by whole octaves, so it stays on the chord.
                while (to < song.keyRoot - 8) {
                    to += 12;
                }
                while (to > song.keyRoot + 16) {
                    to -= 12;
                }
                candidate[v] = to;
                cost += std::abs(to - from);
            }
            if (cost < bestCost) {
                bestCost = cost;
                best = candidate;
            }
        } while (std::next_permutation(order.begin(), order.end()));
        for (std::size_t v = 0; v < 3; ++v) {
            // A held note that stays the same is not struck again; the pad just carries on.
            if (best[v] != voices[v] || bar == 0) {
                PutNote(p, bar * kStepsPerBar, c.pad + static_cast<int>(v), best[v], kPadIns,
                        song.levels.pad);
            }
            voices[v] = best[v];
        }
    }
}

void WriteArp(XmPattern& p, const Channels& c, const SongPlan& song, const SectionPlan& s) {
    for (int bar = 0; bar < 4; ++bar) {
        const int chord = s.chords[static_cast<std::size_t>(bar)];
        for (int step = 0; step < kStepsPerBar; ++step) {
            const char symbol = song.arpFigure[static_cast<std::size_t>(step)];
            if (symbol == '.') {
                continue;
            }
            const int tone = symbol - '0';
            const int degree = chord + 2 * (tone % 3) + 7 * (tone / 3) + 7;
            const int row = bar * kStepsPerBar + step;
            const int accent = step % 4 == 0 ? 100 : 72;
            PutNote(p, row, c.arp, Harmony::DegreeNote(song, degree), kPluckIns,
                    Scaled(song.levels.arp, accent));
            // The pluck dies by itself, so an echo running past the pattern's end is simply left out.
            if (c.arpEcho >= 0) {
                PutNote(p, row + kEchoDelay, c.arpEcho, Harmony::DegreeNote(song, degree), kPluckIns,
                        Scaled(song.levels.arpEcho, accent));
            }
        }
    }
}

void WriteLead(XmPattern& p, int channel, std::uint8_t instrument, const std::vector<NoteEvent>& phrase,
               int delay, int level) {
    for (const NoteEvent& e : phrase) {
        PutNote(p, e.step + delay, channel, e.note, instrument, level * e.volume / 64);
        // A delayed echo must still end inside its pattern, or it would hang over the next section.
        PutKeyOff(p, std::min(e.step + delay + e.length, kRows - 1), channel);
    }
}

// A part that is silent in this section releases whatever the previous section left sounding.
void ReleaseSilentParts(XmPattern& p, const Channels& c, unsigned parts) {
    const std::array<std::pair<unsigned, int>, 7> held = {{{kBass, c.bass},
                                                           {kPad, c.pad},
                                                           {kPad, c.pad + 1},
                                                           {kPad, c.pad + 2},
                                                           {kLead, c.lead},
                                                           {kLead, c.leadDouble},
                                                           {kEcho, c.echo}}};
    for (const auto& [part, channel] : held) {
        if (!(parts & part) && channel >= 0 && (part != kPad || c.pad >= 0)) {
            PutKeyOff(p, 0, channel);
        }
    }
}

XmPattern ComposeSection(const SongPlan& song, const SectionPlan& s, const Channels& c, std::size_t index,
                         std::array<int, 3>& padVoices) {
    XmPattern p(kRows, c.count);
    SetPanning(p, c);
    NoiseSource rng(static_cast<std::uint32_t>(index * 7919 + s.groove * 31 + 1));
    ReleaseSilentParts(p, c, s.parts);
    if (s.parts & kDrums) {
        WriteDrums(p, c, song, s, rng);
    }
    if (s.parts & kBass) {
        WriteBass(p, c, song, s);
    }
    if (s.parts & kPad) {
        WritePad(p, c, song, s, padVoices);
    }
    if (s.parts & kArp) {
        WriteArp(p, c, song, s);
    }
    if (s.parts & (kLead | kEcho)) {
        const std::vector<NoteEvent> phrase = ComposeLeadPhrase(song, s);
        if (s.parts & kLead) {
            WriteLead(p, c.lead, kLeadIns, phrase, 0, song.levels.lead);
            if (c.leadDouble >= 0) {
                WriteLead(p, c.leadDouble, kLeadDoubleIns, phrase, 0, song.levels.leadDouble);
            }
        }
        if (s.parts & kEcho) {
            WriteLead(p, c.echo, kLeadIns, phrase, kEchoDelay, song.levels.echo);
        }
    }
    return p;
}

}  // namespace

XmModule Compose(const SongPlan& song) {
    assert(!song.sections.empty() && song.sections.size() <= 256);
    XmModule m;
    m.name = song.title;
    m.bpm = song.bpm;
    m.speed = 6;
    m.restartPosition = song.restartPosition;
    const Channels channels = AssignChannels(song);
    m.channels = channels.count;
    m.instruments = Instruments(song);

    std::array<int, 3> padVoices = {song.keyRoot, song.keyRoot + 4, song.keyRoot + 7};
    for (std::size_t i = 0; i < song.sections.size(); ++i) {
        XmPattern pattern = ComposeSection(song, song.sections[i], channels, i, padVoices);
        const auto same = std::find(m.patterns.begin(), m.patterns.end(), pattern);
        m.order.push_back(static_cast<std::uint8_t>(same - m.patterns.begin()));
        if (same == m.patterns.end()) {
            m.patterns.push_back(std::move(pattern));
        }
    }
    return m;
}
