#pragma once

#include <cstdint>

// Deterministic noise and dice for the art. Everything is a pure function of its arguments and a seed,
// so every run of the generator paints the same texels; nothing here touches global state.

// A well-mixed 32-bit hash of two lattice coordinates and a seed.
uint32_t Hash2(int x, int y, uint32_t seed);

// A uniform real in [0, 1) from a hash of (index, seed): a repeatable die roll.
double Dice(uint32_t index, uint32_t seed);

// Smooth value noise in [0, 1] at (x, y) in lattice units. With periodX / periodY > 0 the lattice
// wraps, so the noise tiles seamlessly every period units along that axis.
double ValueNoise(double x, double y, uint32_t seed, int periodX = 0, int periodY = 0);

// Fractal sum of `octaves` value-noise layers (each twice the frequency, half the weight), in [0, 1].
// Periods double with the frequency, so a periodic base stays periodic.
double Fbm(double x, double y, int octaves, uint32_t seed, int periodX = 0, int periodY = 0);

// Ridged variant (1 - |2n - 1|, sharpened): bright thin lines where the noise crosses its middle;
// used for cracks, lava veins and ice facets.
double Ridged(double x, double y, int octaves, uint32_t seed);
