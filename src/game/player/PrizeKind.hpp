#pragma once

// The prizes' kinds (TPriz, RollPrizeKind). The sprite names the prizes carry stay those of their
// pictures; what a prize does goes by its kind.
namespace PrizeKind {
enum TPrizeKind : int {
    DoubleGun = 1,
    HeavyGun = 2,
    Shield = 3,
    RapidGun = 4,
    Heart = 5,
    ExtraLife = 6,
    // Three looks of the same coin.
    Money1 = 7,
    Money2 = 8,
    Money3 = 9,
};
}  // namespace PrizeKind
