#!/usr/bin/env bash
# Starts the real game in a window on a virtual display with no sound device, lets it run the logo
# for a few seconds, asks it to close (SIGTERM arrives as a window-close request) and checks that it
# ended cleanly, quickly and quietly.
set -u
game_dir=$1
cd "$game_dir" || exit 1
export SDL_AUDIODRIVER=dsp AUDIODEV=/nonexistent
# The player's own settings stay out of it (and untouched).
config=$(mktemp -d)
export XDG_CONFIG_HOME=$config
log=$(mktemp)
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  ./zarnix 2>"$0" &
  pid=$!
  sleep 4
  kill -0 $pid || exit 3
  kill -TERM $pid
  for i in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then kill -KILL $pid; exit 4; fi
  wait $pid' "$log"
status=$?
lines=$(wc -l < "$log")
cat "$log"
rm -f "$log"
rm -rf "$config"
if [ $status -ne 0 ]; then echo "zarnix ended with status $status"; exit 1; fi
if [ "$lines" -gt 5 ]; then echo "zarnix wrote $lines lines to stderr"; exit 1; fi
echo "zarnix ran the logo in a window and closed cleanly"
