// Gun sounds. They repeat many times a second during play and the double gun fires two at once, so
// they are short, mastered to about -6 dBFS, and keep their energy in different bands so the player's
// guns and the enemies' stay apart.

#include "PlayRoom.hpp"
#include "SoundEffects.hpp"
#include "Voices.hpp"

namespace Sfx {

namespace {
constexpr int kRate = 44100;
using Shape = Curve::Shape;
using Voices::FilterMode;
}  // namespace

// A light blaster "pew": a square wave diving two octaves with a closing filter, over a tiny noise tick.
SoundBuffer BasicShot() {
    const double len = 0.18;
    SoundBuffer sound(kRate, 1, len);
    sound.Mix(Voices::FilteredTone(kRate, len, Waveform::Square,
                                   Curve({{0, 1900}, {0.16, 380}}, Shape::Exponential),
                                   Curve({{0, 7000}, {0.15, 900}}, Shape::Exponential), 1.4,
                                   Curve({{0, 0}, {0.004, 1}, {0.05, 0.55}, {0.18, 0}})),
              0, 0.8);
    sound.Mix(Voices::Tone(kRate, len, Waveform::Sine, Curve({{0, 950}, {0.12, 240}}, Shape::Exponential),
                           Curve({{0, 0}, {0.003, 1}, {0.12, 0}})),
              0, 0.5);
    sound.Mix(Voices::Noise(kRate, 0.03, 11, FilterMode::High, Curve(3000), 0.7, Curve({{0, 1}, {0.03, 0}})),
              0, 0.3);
    sound.FadeEdges(0.001, 0.01);
    SoundBuffer placed = PlayRoom::Place(sound);
    placed.NormalisePeak(-6.0);
    return placed;
}

// A punchy plasma thump: a low saw sweep with a sine sub-drop and a filtered noise burst for the blast.
SoundBuffer HeavyShot() {
    const double len = 0.28;
    SoundBuffer sound(kRate, 1, len);
    sound.Mix(
        Voices::FilteredTone(kRate, len, Waveform::Saw, Curve({{0, 620}, {0.25, 85}}, Shape::Exponential),
                             Curve({{0, 4200}, {0.22, 300}}, Shape::Exponential), 2.0,
                             Curve({{0, 0}, {0.004, 1}, {0.08, 0.6}, {0.28, 0}})),
        0, 0.7);
    sound.Mix(Voices::Tone(kRate, len, Waveform::Sine, Curve({{0, 180}, {0.2, 45}}, Shape::Exponential),
                           Curve({{0, 0}, {0.005, 1}, {0.2, 0.3}, {0.28, 0}})),
              0, 0.9);
    sound.Mix(
        Voices::Noise(kRate, 0.12, 23, FilterMode::Low, Curve({{0, 6000}, {0.12, 500}}, Shape::Exponential),
                      0.8, Curve({{0, 1}, {0.12, 0}})),
        0, 0.5);
    sound.FadeEdges(0.001, 0.015);
    SoundBuffer placed = PlayRoom::Place(sound);
    placed.NormalisePeak(-6.0);
    return placed;
}

// A thin, bright, fast zip: a high pulse that falls less than an octave, with a fast vibrato shimmer.
SoundBuffer RapidShot() {
    const double len = 0.12;
    SoundBuffer sound(kRate, 1, len);
    sound.Mix(Voices::FilteredTone(kRate, len, Waveform::Square,
                                   Curve({{0, 3300}, {0.11, 1500}}, Shape::Exponential), Curve(9000), 0.9,
                                   Curve({{0, 0}, {0.002, 1}, {0.03, 0.5}, {0.12, 0}})),
              0, 0.6);
    sound.Mix(Voices::Tone(kRate, len, Waveform::Sine, Curve({{0, 6200}, {0.1, 2600}}, Shape::Exponential),
                           Curve({{0, 0}, {0.002, 1}, {0.07, 0}})),
              0, 0.4);
    sound.FadeEdges(0.001, 0.008);
    SoundBuffer placed = PlayRoom::Place(sound);
    placed.NormalisePeak(-7.0);
    return placed;
}

// An alien zap from the middle of the spectrum: a resonant saw that wobbles as it falls, clearly unlike
// the player's clean sweeps.
SoundBuffer EnemyShot() {
    const double len = 0.26;
    SoundBuffer sound(kRate, 1, len);
    const Curve wobble(
        {{0, 1100}, {0.03, 700}, {0.06, 950}, {0.09, 560}, {0.13, 720}, {0.18, 380}, {0.26, 260}},
        Shape::Exponential);
    sound.Mix(Voices::FilteredTone(kRate, len, Waveform::Saw, wobble,
                                   Curve({{0, 3500}, {0.26, 900}}, Shape::Exponential), 4.0,
                                   Curve({{0, 0}, {0.005, 1}, {0.12, 0.6}, {0.26, 0}})),
              0, 0.8);
    sound.Mix(Voices::Tone(kRate, len, Waveform::Triangle, Curve({{0, 550}, {0.26, 130}}, Shape::Exponential),
                           Curve({{0, 0}, {0.005, 1}, {0.26, 0}})),
              0, 0.5);
    sound.FadeEdges(0.001, 0.012);
    SoundBuffer placed = PlayRoom::Place(sound);
    placed.NormalisePeak(-7.0);
    return placed;
}

}  // namespace Sfx
