#pragma once

#include "XmModule.hpp"

// The synthesised instruments the songs are played with. Tonal instruments sound at the written pitch
// (C-4 = 261.63 Hz, A-4 = 440 Hz); drums play their recorded sound at C-4.
namespace InstrumentBank {

// How bright the tonal instruments are: the number of harmonics kept in pads and lead.
struct Timbre {
    int padHarmonics;
    int leadHarmonics;
};

[[nodiscard]] XmInstrument Kick();
[[nodiscard]] XmInstrument Snare();
[[nodiscard]] XmInstrument ClosedHat();
[[nodiscard]] XmInstrument OpenHat();
// A soft, bright swish for sixteenth-note shakers: high noise with a short swell instead of a click.
[[nodiscard]] XmInstrument Shaker();
// A round saw-and-sine bass, looped, with a plucked envelope that settles to a sustain.
[[nodiscard]] XmInstrument Bass();
// Three detuned saws, looped, slow attack and long release.
[[nodiscard]] XmInstrument Pad(const Timbre& timbre);
// A saw-and-square lead with delayed vibrato.
[[nodiscard]] XmInstrument Lead(const Timbre& timbre);
// The lead tuned `cents` sharp with a slower vibrato, to double it on the other side: the two beat
// gently against each other instead of sounding as one voice in the middle.
[[nodiscard]] XmInstrument LeadDouble(const Timbre& timbre, double cents);
// A short plucked tone for arpeggios (one-shot, decays by itself).
[[nodiscard]] XmInstrument Pluck();

}  // namespace InstrumentBank
