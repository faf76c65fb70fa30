#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang, AddressSanitizer and UndefinedBehaviorSanitizer into
# build-fuzz/ and runs each for SECONDS (default 60), as many at once as there are cores. Each target
# starts from its own seeds and from the corpus earlier runs left in build-fuzz/fuzz/corpus/<target>.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]     # all targets, or only the named ones
#
# A fault (crash, sanitizer report, an allocation above the target's limit, a slow input) stops that
# target; its input is kept in build-fuzz/fuzz/artifacts/<target>/ and the script exits non-zero.
# Reproduce one with: build-fuzz/fuzz/<target> <artifact file>
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
bash scripts/setup.sh

build=build-fuzz
# A new build folder is made for Ninja (one configured earlier keeps its generator); lld links the
# instrumented targets a few times faster than the default linker.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARNIX_FUZZ=ON \
  -DZARNIX_WARNINGS_AS_ERRORS="${ZARNIX_WARNINGS_AS_ERRORS:-OFF}" -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
  -DZARNIX_BUILD_TESTS=OFF -DZARNIX_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target zarnix_fuzz

work="$(pwd)/$build/fuzz"
mapfile -t lines <"$work/targets.txt"
selected=()
for line in "${lines[@]}"; do
  name="${line%% *}"
  if [ $# -eq 0 ] || printf '%s\n' "$@" | grep -qx "$name"; then selected+=("$line"); fi
done
if [ ${#selected[@]} -eq 0 ]; then
  echo "no such fuzz target: $*" >&2
  exit 1
fi

# One target: seeds written afresh, corpus kept, the log in $work/logs/<target>.log.
run_one() {
  local name="$1" flags="$2" seconds="$3" work="$4"
  local seeds="$work/seeds/$name" corpus="$work/corpus/$name" artifacts="$work/artifacts/$name"
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus" "$artifacts" "$work/logs"
  ZARNIX_FUZZ_WRITE_SEEDS="$seeds" "$work/$name"
  # shellcheck disable=SC2086
  if ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0 \
     "$work/$name" $flags -max_total_time="$seconds" -rss_limit_mb=4096 -print_final_stats=1 \
       -artifact_prefix="$artifacts/" "$corpus" "$seeds" >"$work/logs/$name.log" 2>&1; then
    local runs slowest
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/logs/$name.log" | grep -o '[0-9]*$' || echo '?')
    slowest=$(grep -o 'stat::slowest_unit_time_sec: *[0-9]*' "$work/logs/$name.log" | grep -o '[0-9]*$' || echo '?')
    printf '%-24s ok    %10s inputs in %ss, slowest input %ss, corpus %s files\n' \
      "$name" "$runs" "$seconds" "$slowest" "$(ls "$corpus" | wc -l)"
  else
    printf '%-24s FAULT (log: %s)\n' "$name" "$work/logs/$name.log"
    grep -E 'ERROR|SUMMARY|Test unit written|==[0-9]+==' "$work/logs/$name.log" | head -20
    return 1
  fi
}
export -f run_one

start=$SECONDS
status=0
printf '%s\n' "${selected[@]}" |
  xargs -P "$(nproc)" -I{} bash -c 'line="$1"; run_one "${line%% *}" "${line#* }" "$2" "$3"' _ {} "$seconds" "$work" ||
  status=1
echo "fuzzing: ${#selected[@]} targets, ${seconds}s each, $(nproc) at once, $((SECONDS - start))s in all"
exit $status
