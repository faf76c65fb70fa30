#!/usr/bin/env bash
# Records the start of a game three times with the headless driver — music and effects, the music
# alone, the effects alone (the game's own music and sound switches, through its settings file) —
# and prints for each: peak and RMS level, clipped samples, left/right correlation, side against mid,
# share of energy above 4 kHz; then how far the effects sit above the music. The run is stage 1 with
# the autopilot flying and firing, mixed frame by frame (no real time, so every run is the same).
#
#   bash bench/audio/measure_mix.sh [build folder, default build] [seconds of play, default 60]
#                                   [seed, default 1]
#
# Needs the zarnix-headless and measure_mix targets built. Figures only: nothing here passes or
# fails on a number. Set ZARNIX_KEEP_MIX=folder to keep the three recordings there.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
seconds=${2:-60}
seed=${3:-1}
headless=$build/tools/headless/zarnix-headless
measure=$build/bench/audio/measure_mix
for tool in "$headless" "$measure"; do
  [[ -x $tool ]] || { echo "no $tool (build the zarnix-headless and measure_mix targets)" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
out=${ZARNIX_KEEP_MIX:-$scratch}
mkdir -p "$out"

# record <name> <music on|off> <effects on|off>
record() {
  "$measure" settings "$scratch/$1.cfg" "$2" "$3"
  "$headless" --game-dir "$build/game" --render none --play 1 --autopilot --seed "$seed" \
    --frames $((seconds * 120)) --config "$scratch/$1.cfg" --record-sound "$out/$1.wav" >/dev/null
}
record both on on
record music on off
record effects off on

echo "stage 1, autopilot, seed $seed, ${seconds} s of play after the intro"
"$measure" report "$out/both.wav" "$out/music.wav" "$out/effects.wav"
