// Explosions are layered from a low boom (a falling sine), a noise body whose filter closes as the
// fireball cools, crackle for sparks and debris, and a soft low tail.

#include "PlayRoom.hpp"
#include "SoundEffects.hpp"
#include "Voices.hpp"

namespace Sfx {

namespace {
constexpr int kRate = 44100;
using Shape = Curve::Shape;
using Voices::FilterMode;

Signal Boom(double seconds, double fromHz, double toHz) {
    return Voices::Tone(kRate, seconds, Waveform::Sine,
                        Curve({{0, fromHz}, {seconds * 0.6, toHz}}, Shape::Exponential),
                        Curve({{0, 0}, {0.006, 1}, {seconds * 0.3, 0.55}, {seconds, 0}}));
}
}  // namespace

// Enemy ship death: big boom with a low body, a bright noise flash and a rumbling tail.
SoundBuffer ShipExplosion() {
    const double len = 0.95;
    SoundBuffer sound(kRate, 1, len);
    sound.Mix(Boom(0.7, 110, 34), 0, 1.0);
    sound.Mix(Voices::Noise(kRate, len, 101, FilterMode::Low,
                            Curve({{0, 5200}, {0.25, 900}, {0.95, 160}}, Shape::Exponential), 0.9,
                            Curve({{0, 0}, {0.004, 1}, {0.15, 0.55}, {0.95, 0}})),
              0, 0.9);
    sound.Mix(Voices::Crackle(kRate, 0.6, 102, Curve({{0, 120}, {0.6, 10}}), 2400, Curve({{0, 1}, {0.6, 0}})),
              0.03, 0.5);
    sound.Mix(
        Voices::Noise(kRate, 0.8, 103, FilterMode::Low, Curve(260), 0.7, Curve({{0, 0}, {0.2, 1}, {0.8, 0}})),
        0.15, 0.6);
    sound.FadeEdges(0.001, 0.06);
    SoundBuffer placed = PlayRoom::Place(sound);
    placed.NormalisePeak(-3.0);
    return placed;
}

// A bullet hit or small blast: short noise pop with a little thump and a few sparks; frequent, so quieter.
SoundBuffer HitExplosion() {
    const double len = 0.34;
    SoundBuffer sound(kRate, 1, len);
    sound.Mix(
        Voices::Noise(kRate, len, 201, FilterMode::Band, Curve({{0, 2200}, {0.3, 350}}, Shape::Exponential),
                      0.9, Curve({{0, 0}, {0.002, 1}, {0.06, 0.4}, {0.34, 0}})),
        0, 1.0);
    sound.Mix(Boom(0.22, 150, 55), 0, 0.7);
    sound.Mix(
        Voices::Crackle(kRate, 0.25, 202, Curve({{0, 90}, {0.25, 5}}), 3200, Curve({{0, 1}, {0.25, 0}})),
        0.01, 0.35);
    sound.FadeEdges(0.001, 0.03);
    SoundBuffer placed = PlayRoom::Place(sound);
    placed.NormalisePeak(-8.0);
    return placed;
}

// Metallic break-up that layers over the ship explosion: clanking inharmonic partials at scattered
// moments, dense crackle and a hissing high noise, little low end (the boom supplies that).
SoundBuffer DebrisBreakUp() {
    const double len = 0.62;
    SoundBuffer sound(kRate, 1, len);
    static const double kMetal[] = {1.0, 2.32, 3.71, 5.04, 6.88};
    const double hits[][3] = {
        {0.0, 410, 0.9}, {0.07, 620, 0.6}, {0.16, 530, 0.55}, {0.27, 760, 0.4}, {0.38, 470, 0.3}};
    for (const auto& hit : hits) {
        sound.Mix(Voices::Bell(kRate, 0.2, hit[1], kMetal, 5, 0.06), hit[0], hit[2] * 0.6);
    }
    sound.Mix(
        Voices::Crackle(kRate, len, 301, Curve({{0, 260}, {0.6, 20}}), 3800, Curve({{0, 1}, {0.62, 0}})), 0,
        0.8);
    sound.Mix(Voices::Noise(kRate, len, 302, FilterMode::High, Curve({{0, 2500}, {0.6, 1200}}), 0.8,
                            Curve({{0, 0}, {0.003, 1}, {0.1, 0.35}, {0.62, 0}})),
              0, 0.6);
    sound.FadeEdges(0.001, 0.05);
    SoundBuffer placed = PlayRoom::Place(sound);
    placed.NormalisePeak(-6.0);
    return placed;
}

// A station blowing apart: three booms rolling one after the other, a wide rumbling noise bed that
// breathes, debris crackle, and a long low tail. Stereo, with each side's noise drawn separately.
SoundBuffer StationExplosion() {
    const double len = 1.9;
    SoundBuffer sound(kRate, 2, len);
    sound.Mix(Boom(0.9, 95, 30), 0, 1.0);
    sound.Mix(Boom(0.8, 80, 28), 0.28, 0.8, -0.3);
    sound.Mix(Boom(1.0, 70, 26), 0.6, 0.75, 0.3);
    for (int side = 0; side < 2; ++side) {
        const double pan = side == 0 ? -0.8 : 0.8;
        const Curve breathe(
            {{0, 0}, {0.01, 1}, {0.3, 0.6}, {0.45, 0.85}, {0.75, 0.5}, {0.9, 0.65}, {1.9, 0}});
        sound.Mix(
            Voices::Noise(kRate, len, 401 + side, FilterMode::Low,
                          Curve({{0, 4500}, {0.4, 1200}, {1.9, 140}}, Shape::Exponential), 0.8, breathe),
            0, 0.75, pan);
        sound.Mix(Voices::Crackle(kRate, 1.2, 411 + side, Curve({{0, 150}, {1.2, 8}}), 2600,
                                  Curve({{0, 1}, {1.2, 0}})),
                  0.05, 0.4, pan);
    }
    sound.FadeEdges(0.001, 0.15);
    sound.NormalisePeak(-3.0);
    return sound;
}

}  // namespace Sfx
