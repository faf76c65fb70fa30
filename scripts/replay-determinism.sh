#!/usr/bin/env bash
# replay-determinism.sh RELEASE_BUILD OTHER_BUILD...
# The rules must give the same game in every build, or the score server (a build of its own) would
# call honest replays different. Records a few autopilot games with the release build's headless
# driver, then plays each back in every build given, undrawn and (in the release build) drawn, and
# compares a digest of every state line and the verdict line. Any difference fails.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 RELEASE_BUILD OTHER_BUILD..." >&2
  exit 2
fi
builds=()
for dir in "$@"; do builds+=("$(cd "$dir" && pwd)"); done
release=${builds[0]}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Seeds and lengths: stage 1 into stage 2, and long enough to lose ships and take prizes.
games=("1 4000" "2 6000" "3 9000")

headless() {
  local build=$1
  shift
  "$build/tools/headless/zarnix-headless" --game-dir "$build/game" --config "$work/Config.cfg" "$@"
}

status=0
for game in "${games[@]}"; do
  read -r seed frames <<<"$game"
  replay=$work/seed$seed.zreplay
  headless "$release" --play 1 --seed "$seed" --autopilot --frames "$frames" --render none \
    --record "$replay" >/dev/null
  reference=""
  for build in "${builds[@]}"; do
    renders=(none)
    [ "$build" = "$release" ] && renders+=(software)
    for render in "${renders[@]}"; do
      out=$work/out
      headless "$build" --replay "$replay" --render "$render" --state-every 120 --out "$work/captures" >"$out"
      last=$(tail -n 1 "$out")
      digest=$(grep -E '^(frame=|replay: )' "$out" | sha256sum | cut -c1-16)
      printf 'seed %s, %s, render %-8s %s  %s\n' "$seed" "${build##*/}" "$render" "$digest" "$last"
      case "$last" in *verdict=same) ;; *) status=1 ;; esac
      if [ -z "$reference" ]; then
        reference=$digest
      elif [ "$digest" != "$reference" ]; then
        status=1
      fi
    done
  done
done
if [ $status -ne 0 ]; then
  echo "replay-determinism: the builds played the same replays differently" >&2
fi
exit $status
