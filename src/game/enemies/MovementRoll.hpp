#pragma once

// The movement kind a roll m (0 .. 1000) gives between the band limits band1 <= band2 (0 .. 1000):
// kinds 0 .. 4 share 0 .. band1 in equal parts, kinds 5 .. 9 the part up to band2, kinds 10 .. 12 the
// rest. Every interval includes its upper end. A roll outside 0 .. 1000 gives 0.
int MovementKindFor(int m, int band1, int band2);
