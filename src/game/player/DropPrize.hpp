#pragma once

// Drops one prize of a rolled kind at (x, y) (its top-left corner); extra is handed to the prize and
// not used.
void DropPrize(double x, double y, double extra);
