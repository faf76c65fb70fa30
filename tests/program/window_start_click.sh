#!/usr/bin/env bash
# The real game in a window of another size and shape than its 800 x 600 picture (1000 x 900: the
# picture is scaled by 1.25 and letterboxed with 75-pixel bars above and below). Once the main menu
# has settled, a click where "start game" shows in the window must start a game: the window's
# picture changes from the menu to the stage's intro. A click that missed the button (a pointer
# taken unscaled, or without the bars) leaves the menu on screen and fails the test.
set -u
game_dir=$1
helper_dir=$(cd "$(dirname "$0")" && pwd)
cd "$game_dir" || exit 1
export SDL_AUDIODRIVER=dsp AUDIODEV=/nonexistent
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The player's own settings stay out of it (and untouched).
export XDG_CONFIG_HOME="$work/config"
# No settings file: the game starts windowed with its defaults.
mkdir "$work/game"
ln -s "$PWD/Data" "$work/game/Data"
ln -s "$PWD/Sounds" "$work/game/Sounds"
[ -f fonts.conf ] && ln -s "$PWD/fonts.conf" "$work/game/fonts.conf"
game=$PWD/zarnix
cd "$work/game" || exit 1

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  work=$0 helper_dir=$1 game=$2
  "$game" 2>"$work/stderr" &
  pid=$!
  wid=""
  for i in $(seq 100); do
    wid=$(xdotool search --pid $pid --name Zarnix 2>/dev/null | head -1)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "no window"; kill -KILL $pid; exit 3; }
  xdotool windowmove --sync $wid 0 0
  xdotool windowsize --sync $wid 1000 900
  # The logo (500 frames) and the menu buttons sliding in (240 frames) take about 6 s at 120 frames
  # a second. A slow machine draws fewer frames a second, so a click that found no button yet (the
  # screen stays the menu) is tried again a little later.
  sleep 8
  started=no
  for attempt in 1 2 3 4 5; do
    kill -0 $pid || { echo "zarnix ended early"; exit 3; }
    xwd -silent -id $wid > "$work/menu1.xwd"
    sleep 0.5
    xwd -silent -id $wid > "$work/menu2.xwd"
    # "start game" is the 800 x 600 picture'"'"'s (600, 207): in the window (750, 75 + 258).
    xdotool mousemove --window $wid 750 333
    sleep 0.3
    xdotool click --window $wid 1
    sleep 1.5
    xwd -silent -id $wid > "$work/after.xwd"
    if python3 "$helper_dir/xwd_difference.py" "$work/menu1.xwd" "$work/menu2.xwd" "$work/after.xwd"; then
      started=yes
      break
    fi
    sleep 3
  done
  kill -TERM $pid
  for i in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then kill -KILL $pid; exit 4; fi
  wait $pid
  game_status=$?
  [ $started = yes ] || exit 5
  exit $game_status' "$work" "$helper_dir" "$game"
status=$?
cat "$work/stderr" 2>/dev/null
if [ $status -eq 5 ]; then echo "no click on start game started a game"; exit 1; fi
if [ $status -ne 0 ]; then echo "zarnix ended with status $status"; exit 1; fi
echo "a click on start game in a 1000 x 900 window started a game"
