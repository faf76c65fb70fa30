// Interface sounds and the two stage jingles. The jingles are in C major, the relative major of the
// game music's A minor, because they play over it.

#include <cmath>

#include "SoundEffects.hpp"
#include "Voices.hpp"

namespace Sfx {

namespace {
constexpr int kRate = 44100;
using Shape = Curve::Shape;
using Voices::FilterMode;

double NoteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A brass-like note: two slightly detuned saws through a filter that opens on the attack.
Signal Brass(int midi, double seconds) {
    const double hz = NoteHz(midi);
    const Curve amp({{0, 0}, {0.02, 1}, {seconds * 0.4, 0.75}, {seconds * 0.8, 0.65}, {seconds, 0}});
    const Curve cutoff({{0, hz * 1.5}, {0.05, hz * 7}, {seconds, hz * 3}}, Shape::Exponential);
    Signal a = Voices::FilteredTone(kRate, seconds, Waveform::Saw, Curve(hz * 1.003), cutoff, 1.0, amp);
    const Signal b = Voices::FilteredTone(kRate, seconds, Waveform::Saw, Curve(hz * 0.997), cutoff, 1.0, amp);
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] = 0.5f * (a[i] + b[i]);
    }
    return a;
}

const double kBellRatios[] = {1.0, 2.0, 2.76, 4.07, 5.4};
}  // namespace

// The menu button click (played 20 dB down by the game, so it is mastered near full scale): a short
// bright tick with a touch of noise for the edge.
SoundBuffer ButtonClick() {
    const double len = 0.07;
    SoundBuffer sound(kRate, 1, len);
    sound.Mix(Voices::Tone(kRate, len, Waveform::Sine, Curve({{0, 2600}, {0.05, 1700}}, Shape::Exponential),
                           Curve({{0, 0}, {0.001, 1}, {0.01, 0.5}, {0.06, 0}})),
              0, 1.0);
    sound.Mix(
        Voices::Noise(kRate, 0.012, 501, FilterMode::Band, Curve(5000), 1.5, Curve({{0, 1}, {0.012, 0}})), 0,
        0.6);
    sound.FadeEdges(0.0005, 0.008);
    sound.NormalisePeak(-1.0);
    return sound;
}

// A happy rising two-tone blip (B5 then E6) with a soft octave shimmer.
SoundBuffer PrizePickup() {
    const double len = 0.17;
    SoundBuffer sound(kRate, 1, len);
    const int notes[] = {83, 88};
    for (int n = 0; n < 2; ++n) {
        const double start = n * 0.055;
        const double dur = n == 0 ? 0.07 : 0.115;
        const Curve amp({{0, 0}, {0.003, 1}, {dur * 0.5, 0.6}, {dur, 0}});
        sound.Mix(Voices::FilteredTone(kRate, dur, Waveform::Square, Curve(NoteHz(notes[n])), Curve(6000),
                                       0.7, amp),
                  start, 0.5);
        sound.Mix(Voices::Tone(kRate, dur, Waveform::Sine, Curve(NoteHz(notes[n] + 12)), amp), start, 0.35);
    }
    sound.FadeEdges(0.001, 0.01);
    sound.NormalisePeak(-4.0);
    return sound;
}

// "Get ready": a whoosh that rises through the stereo field into a bell chime over a brass C major chord.
SoundBuffer StageIntro() {
    const double len = 1.6;
    SoundBuffer sound(kRate, 2, len);
    for (int side = 0; side < 2; ++side) {
        sound.Mix(Voices::Noise(kRate, 1.0, 601 + side, FilterMode::Band,
                                Curve({{0, 250}, {0.9, 5000}}, Shape::Exponential), 2.5,
                                Curve({{0, 0}, {0.7, 1}, {0.9, 0.8}, {1.0, 0}})),
                  0, 0.8, side == 0 ? -0.6 : 0.6);
    }
    sound.Mix(Voices::Tone(kRate, 0.95, Waveform::Saw, Curve({{0, 110}, {0.9, 440}}, Shape::Exponential),
                           Curve({{0, 0}, {0.8, 0.5}, {0.95, 0}})),
              0, 0.25);
    const int chord[] = {60, 64, 67, 72};
    for (int i = 0; i < 4; ++i) {
        sound.Mix(Brass(chord[i], 0.65), 0.9, 0.3, -0.45 + 0.3 * i);
    }
    sound.Mix(Voices::Bell(kRate, 0.7, NoteHz(84), kBellRatios, 5, 0.35), 0.9, 0.45, 0.2);
    sound.Mix(Voices::Bell(kRate, 0.6, NoteHz(91), kBellRatios, 5, 0.3), 1.0, 0.3, -0.2);
    sound.FadeEdges(0.002, 0.08);
    sound.NormalisePeak(-3.0);
    return sound;
}

// The stage-complete fanfare: a G-C-E-G pickup into a held C major chord with timpani-like hits and a
// sparkling bell arpeggio on top.
SoundBuffer StageComplete() {
    const double len = 3.1;
    SoundBuffer sound(kRate, 2, len);
    const struct {
        double start;
        double seconds;
        int midi;
    } melody[] = {{0.0, 0.16, 67},  {0.17, 0.16, 72}, {0.34, 0.16, 76},
                  {0.51, 0.42, 79}, {0.95, 0.16, 76}, {1.12, 1.7, 84}};
    for (const auto& note : melody) {
        sound.Mix(Brass(note.midi, note.seconds), note.start, 0.45, 0.1);
        sound.Mix(Brass(note.midi - 12, note.seconds), note.start, 0.25, -0.1);
    }
    const int chord[] = {48, 55, 60, 64, 67};
    for (int i = 0; i < 5; ++i) {
        sound.Mix(Brass(chord[i], 1.75), 1.12, 0.22, -0.6 + 0.3 * i);
    }
    for (double hit : {0.0, 0.51, 1.12}) {
        sound.Mix(Voices::Tone(kRate, 0.5, Waveform::Sine, Curve({{0, 110}, {0.3, 65}}, Shape::Exponential),
                               Curve({{0, 0}, {0.004, 1}, {0.5, 0}})),
                  hit, 0.6);
        sound.Mix(
            Voices::Noise(kRate, 0.15, 701, FilterMode::Low, Curve(1800), 0.7, Curve({{0, 1}, {0.15, 0}})),
            hit, 0.25);
    }
    const int sparkle[] = {84, 88, 91, 96, 91, 96, 100};
    for (int i = 0; i < 7; ++i) {
        sound.Mix(Voices::Bell(kRate, 0.6, NoteHz(sparkle[i]), kBellRatios, 3, 0.25), 1.2 + 0.09 * i, 0.12,
                  i % 2 == 0 ? -0.5 : 0.5);
    }
    sound.FadeEdges(0.002, 0.35);
    sound.NormalisePeak(-3.0);
    return sound;
}

}  // namespace Sfx
