#pragma once

// The movement parameters the enemy series writes into a slot of the form's ShipParams for the
// formation it is sending, and which each new ship copies from its slot. A field the formation's
// movement kind does not write keeps the value of an earlier formation (all zero at first).
struct TShipParams {
    double SpeedX = 0;
    double SpeedY = 0;
    double Range = 0;
    double Depth = 0;
    double Amp = 0;
    // true = towards larger X.
    bool Dir = false;
};
