#!/usr/bin/env bash
# The real program started as a player starts it: from any folder, with its options, its data found
# by itself and the player's files in the XDG configuration folder. Needs xvfb-run.
#   program_start.sh GAME_DIR   (the build's game folder: the binary and its data)
set -u
game_dir=$(cd "$1" && pwd)
game="$game_dir/zarnix"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
export SDL_AUDIODRIVER=dsp AUDIODEV=/nonexistent

# --help, --version and a bad option, without a display.
out=$("$game" --help 2>&1); status=$?
[ $status -eq 0 ] && [[ $out == *"Usage: zarnix"* ]] || fail "--help: status $status, '$out'"
out=$("$game" --version 2>&1); status=$?
[ $status -eq 0 ] && [[ $out == "zarnix "[0-9]* ]] || fail "--version: status $status, '$out'"
out=$("$game" --warp 9 2>&1 >/dev/null); status=$?
[ $status -eq 2 ] && [[ $out == *'unknown option "--warp"'* && $out == *"Usage: zarnix"* ]] ||
  fail "bad option: status $status, '$out'"

# No data where it looks: one message naming the folder and the fix, a non-zero status, at once.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY ZARNIX_DATA_DIR="$work/nowhere" timeout 10 "$game" 2>&1); status=$?
[ $status -eq 1 ] || fail "missing data: status $status"
[[ $out == *"$work/nowhere"* && $out == *ZARNIX_DATA_DIR* ]] || fail "missing data: '$out'"
[ "$(grep -c 'cannot find its game data' <<<"$out")" -eq 1 ] || fail "missing data said more than once: '$out'"

# A data folder of the old layout, with the settings file the game used to keep beside itself.
data="$work/data"
mkdir -p "$data"
ln -s "$game_dir/Data" "$data/Data"
ln -s "$game_dir/Sounds" "$data/Sounds"
ln -s "$game_dir/fonts.conf" "$data/fonts.conf"
printf 'old settings\n' >"$data/Config.cfg"
home="$work/home"
start="$work/start"
mkdir -p "$home" "$start"

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -u
  game=$1 data=$2 home=$3 start=$4 work=$5
  fail() { echo "FAIL: $*"; exit 1; }
  cd "$start"
  # From an unrelated folder: the data is found beside the program, the run ends by itself.
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$work/cache" \
    timeout 60 "$game" --quit-after-frames 120 --window 2>"$work/log" || fail "the game did not end with status 0: $(cat "$work/log")"
  # The first start with ZARNIX_DATA_DIR at the old layout copies its settings once.
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$work/cache" ZARNIX_DATA_DIR="$data" \
    timeout 60 "$game" --quit-after-frames 60 2>"$work/log" || fail "the game with ZARNIX_DATA_DIR failed: $(cat "$work/log")"
  [ "$(cat "$home/config/zarnix/Config.cfg" 2>/dev/null)" = "old settings" ] || fail "the old settings were not copied"
  [ "$(cat "$data/Config.cfg")" = "old settings" ] || fail "the old settings file was changed"
  # The box of a start-up error does not keep SIGTERM from ending the program.
  ZARNIX_DATA_DIR="$work/nowhere" "$game" 2>/dev/null &
  pid=$!
  sleep 2
  kill -0 $pid 2>/dev/null || fail "no box stayed open for the missing data"
  kill -TERM $pid
  for i in $(seq 30); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then kill -KILL $pid; fail "SIGTERM did not end the program while its box was open"; fi
  exit 0
' _ "$game" "$data" "$home" "$start" "$work" || failures=$((failures + 1))

# Nothing was written outside the configuration folder.
[ -z "$(ls -A "$start")" ] || fail "files left in the start folder: $(ls -A "$start")"
extra=$(cd "$home" && find . -mindepth 1 -not -path './config' -not -path './config/zarnix' \
  -not -path './config/zarnix/Config.cfg')
[ -z "$extra" ] || fail "files written in the home folder: $extra"
[ "$(ls -A "$data" | sort | tr '\n' ' ')" = "Config.cfg Data Sounds fonts.conf " ] || fail "the data folder changed: $(ls -A "$data")"

if [ $failures -ne 0 ]; then echo "$failures failure(s)"; exit 1; fi
echo "the game starts from any folder, finds its data and keeps the player's files in the XDG folder"
