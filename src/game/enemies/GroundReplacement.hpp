#pragma once

// A ground object that leaves the stream at height y, having started at startY, asks the stream for
// its successor: placed at the start height shifted up by the distance the object still had to go to
// the last wall, so the stream keeps its spacing. Nothing without a last wall (no stage running).
void ReplaceGroundObject(double startY, double y);
