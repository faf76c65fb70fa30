#!/usr/bin/env bash
# Starts the real game in a window on a virtual display (Xvfb) and prints what a player's machine
# pays for it: time from exec to the first presented frame; then, in the logo, the main menu, the
# first seconds of stage 1 (started by clicking the menu's start button) and with the window hidden:
# processor use (per cent of one core, all threads), frames drawn and rules' steps a second (from the
# game's ZARNIX_FRAME_REPORT lines), and resident memory. The game runs twice: as it ships, drawing
# only the frames the display can show, and with ZARNIX_DRAW_EVERY_FRAME=1, drawing every step. When
# chromium-bsu is installed (Debian puts it in /usr/games) it is measured in its menu and in play on
# the same display, and the ratios are printed.
#
#   bash bench/game/measure_game.sh [build folder, default build]
#
# Needs Xvfb and xdotool. Figures only: nothing here passes or fails on a number.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
game_dir=$build/game
[[ -x $game_dir/zarnix ]] || { echo "no game at $game_dir/zarnix (build the zarnix target)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is needed" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is needed (to press the start button)" >&2; exit 1; }

ticks_per_second=$(getconf CLK_TCK)
started=()
scratch=$(mktemp -d)
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# A display of our own, on whatever number is free.
display_file=$scratch/display
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
started+=($!)
for _ in $(seq 100); do [[ -s $display_file ]] && break; sleep 0.05; done
export DISPLAY=:$(head -n1 "$display_file")

now() { date +%s.%N; }
# Processor time (user + system, every thread) of a process, in seconds.
cpu_seconds() { awk -v hz="$ticks_per_second" '{ sub(/^.*\) /, ""); print ($12 + $13) / hz }' "/proc/$1/stat"; }
rss_mb() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
sleep_until() { local d; d=$(echo "$1 - $(now)" | bc -l); [[ $d == -* ]] || sleep "$d"; }
# The game's frame report lines so far.
report_lines() { grep -c '^zarnix: frames drawn' "$1" || true; }

# measure <pid> <log> <from> <to>: per cent of one core used between the moments from and to
# (seconds since the epoch), and the mean frames drawn and steps a second of the report lines
# written meanwhile ("- -" without a log). Sets cpu, drawn and steps.
measure() {
  local pid=$1 log=$2 from=$3 to=$4 c0 t0 c1 t1 l0 l1
  sleep_until "$from"
  c0=$(cpu_seconds "$pid"); t0=$(now)
  [[ -n $log ]] && l0=$(report_lines "$log")
  sleep_until "$to"
  c1=$(cpu_seconds "$pid"); t1=$(now)
  cpu=$(echo "scale=1; 100 * ($c1 - $c0) / ($t1 - $t0)" | bc -l)
  drawn=-; steps=-
  if [[ -n $log ]]; then
    l1=$(report_lines "$log")
    read -r drawn steps < <(grep '^zarnix: frames drawn' "$log" | sed -n "$((l0 + 1)),${l1}p" |
      awk -F'[ ,]+' '{ d += $4; s += $6; n++ } END { if (n) printf "%.0f %.0f\n", d / n, s / n; else print "- -" }')
  fi
}

# The SDL window of a process, once it is mapped.
window_of() {
  local id=""
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1 || true)
    [[ -n $id ]] && break
    sleep 0.05
  done
  echo "$id"
}

# run_zarnix <name> [VAR=value...]: one run of the game; sets <name>_<figure> variables.
run_zarnix() {
  local name=$1; shift
  local log=$scratch/$name.log game first window click
  cd "$game_dir"
  local exec_time; exec_time=$(now)
  env "$@" ZARNIX_STARTUP_REPORT=1 ZARNIX_FRAME_REPORT=1 ./zarnix --window --config "$scratch/$name.cfg" \
    >"$log" 2>&1 &
  game=$!
  started+=("$game")
  first=""
  for _ in $(seq 400); do
    first=$(sed -n 's/^zarnix: first frame presented at \([0-9.]*\).*/\1/p' "$log")
    [[ -n $first ]] && break
    sleep 0.025
  done
  [[ -n $first ]] || { echo "the game presented no frame within 10 s:" >&2; cat "$log" >&2; exit 1; }
  printf -v "${name}_startup" '%s' "$(echo "$first - $exec_time" | bc -l)"
  # The logo runs 500 frames at 120 frames a second (4.17 s) before the main menu comes.
  measure "$game" "$log" "$(echo "$first + 0.5" | bc -l)" "$(echo "$first + 3.5" | bc -l)"
  printf -v "${name}_logo" '%s %s %s' "$cpu" "$drawn" "$steps"
  measure "$game" "$log" "$(echo "$first + 5.5" | bc -l)" "$(echo "$first + 10.5" | bc -l)"
  printf -v "${name}_menu" '%s %s %s' "$cpu" "$drawn" "$steps"
  printf -v "${name}_menu_rss" '%s' "$(rss_mb "$game")"
  # The start button has slid in long ago; it lies at the right of the 800 x 600 picture, at y 185.
  window=$(window_of "$game")
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool mousemove --window "$window" 620 205
  sleep 0.3
  xdotool click --window "$window" 1
  click=$(now)
  # The stage's intro takes 750 frames (6.25 s); then the ship is in play, left to itself.
  measure "$game" "$log" "$(echo "$click + 7" | bc -l)" "$(echo "$click + 12" | bc -l)"
  printf -v "${name}_play" '%s %s %s' "$cpu" "$drawn" "$steps"
  printf -v "${name}_play_rss" '%s' "$(rss_mb "$game")"
  # An unmapped window is hidden to SDL, as a minimised one is.
  xdotool windowunmap "$window"
  measure "$game" "$log" "$(echo "$(now) + 0.5" | bc -l)" "$(echo "$(now) + 3.5" | bc -l)"
  printf -v "${name}_hidden" '%s %s %s' "$cpu" "$drawn" "$steps"
  kill "$game"
  wait "$game" 2>/dev/null || true
  grep -v '^zarnix: f' "$log" | sed "s/^/  $name: /" || true
}

run_zarnix paced
run_zarnix every ZARNIX_DRAW_EVERY_FRAME=1

field() { echo "$1" | awk -v i="$2" '{ print $i }'; }
ratio() { if [[ $1 == - || $2 == - ]]; then echo -; else printf '%.2f' "$(echo "$1 / ($2 + 0.001)" | bc -l)"; fi; }

echo
printf '%-40s %16s %16s %8s\n' "Zarnix in a window, Xvfb (60 Hz)" "drawn as shown" "every frame" "ratio"
printf '%-40s %15.3fs %15.3fs\n' "exec -> first presented frame" "$paced_startup" "$every_startup"
for phase in logo menu play hidden; do
  pv=paced_$phase; ev=every_$phase
  printf '%-40s %15s%% %15s%% %8s\n' "processor use, $phase" "$(field "${!pv}" 1)" "$(field "${!ev}" 1)" \
    "$(ratio "$(field "${!pv}" 1)" "$(field "${!ev}" 1)")"
  printf '%-40s %16s %16s\n' "  frames drawn a second, $phase" "$(field "${!pv}" 2)" "$(field "${!ev}" 2)"
  printf '%-40s %16s %16s\n' "  rules' steps a second, $phase" "$(field "${!pv}" 3)" "$(field "${!ev}" 3)"
done
printf '%-40s %14sMB %14sMB\n' "resident memory, menu" "$paced_menu_rss" "$every_menu_rss"
printf '%-40s %14sMB %14sMB\n' "resident memory, play" "$paced_play_rss" "$every_play_rss"

# --- chromium-bsu, when installed ------------------------------------------------------------------
bsu=$(command -v chromium-bsu || true)
[[ -z $bsu && -x /usr/games/chromium-bsu ]] && bsu=/usr/games/chromium-bsu
if [[ -n $bsu ]]; then
  cd "$scratch"
  exec_time=$(now)
  HOME=$scratch "$bsu" >/dev/null 2>&1 &
  pid=$!
  started+=("$pid")
  window=$(window_of "$pid")
  mapped=$(now)
  measure "$pid" "" "$(echo "$exec_time + 3" | bc -l)" "$(echo "$exec_time + 8" | bc -l)"
  bsu_menu=$cpu
  bsu_menu_rss=$(rss_mb "$pid")
  # Its menu starts a new game on Return.
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --window "$window" Return
  click=$(now)
  measure "$pid" "" "$(echo "$click + 3" | bc -l)" "$(echo "$click + 8" | bc -l)"
  bsu_play=$cpu
  bsu_play_rss=$(rss_mb "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  bsu_start=$(echo "$mapped - $exec_time" | bc -l)

  echo
  printf '%-40s %16s %13s %8s\n' "against chromium-bsu" "Zarnix (shown)" "chromium-bsu" "ratio"
  printf '%-40s %15.3fs %12.3fs %8s\n' "exec -> first frame (bsu: window mapped)" "$paced_startup" "$bsu_start" \
    "$(ratio "$paced_startup" "$bsu_start")"
  printf '%-40s %15s%% %12s%% %8s\n' "processor use, main menu" "$(field "$paced_menu" 1)" "$bsu_menu" \
    "$(ratio "$(field "$paced_menu" 1)" "$bsu_menu")"
  printf '%-40s %15s%% %12s%% %8s\n' "processor use, play" "$(field "$paced_play" 1)" "$bsu_play" \
    "$(ratio "$(field "$paced_play" 1)" "$bsu_play")"
  printf '%-40s %14sMB %11sMB %8s\n' "resident memory, menu" "$paced_menu_rss" "$bsu_menu_rss" \
    "$(ratio "$paced_menu_rss" "$bsu_menu_rss")"
  printf '%-40s %14sMB %11sMB %8s\n' "resident memory, play" "$paced_play_rss" "$bsu_play_rss" \
    "$(ratio "$paced_play_rss" "$bsu_play_rss")"
else
  echo "(chromium-bsu is not installed: no comparison in this run)"
fi
