#pragma once

// The engine's rounding of float positions to pixels: halves away from zero, after a rounding to four
// decimals (so 2.49996 gives 3 and -2.49996 gives -3, but 2.4999 gives 2).
int RoundHalfAway(double x);

// The game rules' own rounding: to the nearest integer, halves to even (2.5 gives 2, 3.5 gives 4).
int RoundHalfEven(double x);
