#!/usr/bin/env bash
# Starts the real game in a window on a virtual display (Xvfb) and prints what a player's machine
# pays for it: time from exec to the first presented frame, processor use while the logo fades in
# and in the main menu (per cent of one core, all threads), and resident memory in the menu. When
# chromium-bsu is installed it is measured the same way in the same run, and the ratios are printed.
#
#   bash bench/game/measure_game.sh [build folder, default build]
#
# Figures only: nothing here passes or fails on a number.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
game_dir=$build/game
[[ -x $game_dir/zarnix ]] || { echo "no game at $game_dir/zarnix (build the zarnix target)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is needed" >&2; exit 1; }

ticks_per_second=$(getconf CLK_TCK)
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

# A display of our own, on whatever number is free.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
started+=($!)
for _ in $(seq 100); do [[ -s $display_file ]] && break; sleep 0.05; done
export DISPLAY=:$(head -n1 "$display_file")
rm -f "$display_file"

now() { date +%s.%N; }
# Processor time (user + system, every thread) of a process, in seconds.
cpu_seconds() { awk -v hz="$ticks_per_second" '{ sub(/^.*\) /, ""); print ($12 + $13) / hz }' "/proc/$1/stat"; }
rss_mb() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
# Per cent of one core used by a process between two moments from now (seconds).
cpu_percent() {
  local pid=$1 from=$2 to=$3
  sleep "$from"
  local c0 t0 c1 t1
  c0=$(cpu_seconds "$pid"); t0=$(now)
  sleep "$(echo "$to - $from" | bc -l)"
  c1=$(cpu_seconds "$pid"); t1=$(now)
  echo "scale=1; 100 * ($c1 - $c0) / ($t1 - $t0)" | bc -l
}
sleep_until() { local d; d=$(echo "$1 - $(now)" | bc -l); [[ $d == -* ]] || sleep "$d"; }

# --- Zarnix ---------------------------------------------------------------------------------------
# ZARNIX_STARTUP_REPORT makes the game print the wall-clock time of its first presented frame.
log=$(mktemp)
cd "$game_dir"
exec_time=$(now)
ZARNIX_STARTUP_REPORT=1 ./zarnix >"$log" 2>&1 &
game=$!
started+=("$game")
first=""
for _ in $(seq 400); do
  first=$(sed -n 's/^zarnix: first frame presented at \([0-9.]*\).*/\1/p' "$log")
  [[ -n $first ]] && break
  sleep 0.025
done
[[ -n $first ]] || { echo "the game presented no frame within 10 s:" >&2; cat "$log" >&2; exit 1; }
startup=$(echo "$first - $exec_time" | bc -l)
# The logo runs 500 frames at 120 frames a second (4.17 s) before the main menu comes.
sleep_until "$(echo "$first + 0.5" | bc -l)"
logo_cpu=$(cpu_percent "$game" 0 3)
sleep_until "$(echo "$first + 5.5" | bc -l)"
menu_cpu=$(cpu_percent "$game" 0 5)
menu_rss=$(rss_mb "$game")
kill "$game"
wait "$game" 2>/dev/null || true
grep -v '^zarnix: first frame' "$log" | sed 's/^/  game: /' || true
rm -f "$log"

printf '%-44s %10s\n' "figure" "Zarnix"
printf '%-44s %9.3fs\n' "exec -> first presented frame" "$startup"
printf '%-44s %9.1f%%\n' "processor use, logo (window, 120 fps)" "$logo_cpu"
printf '%-44s %9.1f%%\n' "processor use, main menu (window, 120 fps)" "$menu_cpu"
printf '%-44s %8.1fMB\n' "resident memory in the menu" "$menu_rss"

# --- chromium-bsu, when installed ------------------------------------------------------------------
if command -v chromium-bsu >/dev/null; then
  exec_time=$(now)
  chromium-bsu >/dev/null 2>&1 &
  bsu=$!
  started+=("$bsu")
  # Its first frame cannot be seen from outside; the moment its window is mapped stands in for it.
  mapped=""
  for _ in $(seq 400); do
    if xwininfo -root -tree 2>/dev/null | grep -qi 'chromium'; then mapped=$(now); break; fi
    sleep 0.025
  done
  sleep_until "$(echo "$exec_time + 3" | bc -l)"
  bsu_cpu=$(cpu_percent "$bsu" 0 5)
  bsu_rss=$(rss_mb "$bsu")
  kill "$bsu"
  wait "$bsu" 2>/dev/null || true
  echo
  printf '%-44s %10s %12s %8s\n' "figure" "Zarnix" "chromium-bsu" "ratio"
  if [[ -n $mapped ]]; then
    bsu_start=$(echo "$mapped - $exec_time" | bc -l)
    printf '%-44s %9.3fs %11.3fs %8.2f\n' "exec -> first frame (bsu: window mapped)" "$startup" "$bsu_start" \
      "$(echo "$startup / $bsu_start" | bc -l)"
  fi
  printf '%-44s %9.1f%% %11.1f%% %8.2f\n' "processor use, main menu" "$menu_cpu" "$bsu_cpu" \
    "$(echo "$menu_cpu / ($bsu_cpu + 0.001)" | bc -l)"
  printf '%-44s %8.1fMB %10.1fMB %8.2f\n' "resident memory in the menu" "$menu_rss" "$bsu_rss" \
    "$(echo "$menu_rss / $bsu_rss" | bc -l)"
else
  echo "(chromium-bsu is not installed: no comparison in this run)"
fi
