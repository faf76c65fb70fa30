#pragma once

// The version of the game's rules that a replay was recorded under. A replay plays back the same only
// under the rules that recorded it, so a replay of other rules is refused rather than shown wrong.
// WARNING: bump it by hand in every change that can change how a game plays out from the same start
// and input: a rule, a table of tunables, the order of Random draws, a new value a game carries over.
inline constexpr const char* kRulesVersion = "1";
