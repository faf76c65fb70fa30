#!/usr/bin/env bash
# check-install.sh BUILD_DIR VERSION FILE_LIST
# Installs the build twice, with `--prefix` into a fresh folder and with DESTDIR and the prefix /usr
# as a package build does, and checks each: exactly the files of FILE_LIST, executables executable,
# manual pages and changelog compressed without a name or time stamp, the score server's unit
# starting the installed server, and the catalogue entry and changelog naming this version.
set -euo pipefail
build=$1 version=$2 list=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

grep -v '^#' "$list" | sed '/^$/d' | sort > "$work/expected"

# check ROOT PREFIX: ROOT is where PREFIX's files landed.
check() {
  local root=$1 prefix=$2
  (cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort) > "$work/actual"
  comm -23 "$work/expected" "$work/actual" | sed 's/^/missing: /' > "$work/missing"
  comm -13 "$work/expected" "$work/actual" | sed 's/^/not expected: /' > "$work/extra"
  if [ -s "$work/missing" ] || [ -s "$work/extra" ]; then
    fail "install under $prefix:"
    cat "$work/missing" "$work/extra" >&2
  fi
  for program in games/zarnix bin/zarnix-scores bin/oiltool; do
    [ -x "$root/$program" ] || fail "$program is not executable"
  done
  for gz in share/man/man6/zarnix.6.gz share/man/man1/zarnix-scores.1.gz share/man/man1/oiltool.1.gz \
            share/doc/zarnix/changelog.gz; do
    [ -f "$root/$gz" ] || continue
    gzip -t "$root/$gz" || fail "$gz is not a gzip file"
    # Header bytes 3..7: flags (bit 3: a file name follows) and the time stamp, all zero with -n.
    [ "$(od -An -tx1 -j3 -N5 "$root/$gz" | tr -d ' \n')" = "0000000000" ] ||
      fail "$gz carries a file name or time stamp (not gzip -n)"
  done
  local unit=$root/lib/systemd/system/zarnix-scores.service
  if [ -f "$unit" ]; then
    grep -q "^ExecStart=$prefix/bin/zarnix-scores " "$unit" ||
      fail "the unit does not start $prefix/bin/zarnix-scores: $(grep ^ExecStart= "$unit")"
  fi
  local metainfo=$root/share/metainfo/io.github.zarnix.Zarnix.metainfo.xml
  if [ -f "$metainfo" ]; then
    [ "$(grep -o '<release version="[^"]*"' "$metainfo" | head -1)" = "<release version=\"$version\"" ] ||
      fail "the catalogue entry's newest release is not $version"
  fi
  local changelog=$root/share/doc/zarnix/changelog.gz
  if [ -f "$changelog" ]; then
    [ "$(zcat "$changelog" | head -1)" = "zarnix ($version) unstable; urgency=medium" ] ||
      fail "the changelog's newest entry is not $version"
  fi
}

cmake --install "$build" --prefix "$work/prefix" > "$work/install.log" || { cat "$work/install.log" >&2; exit 1; }
check "$work/prefix" "$work/prefix"

DESTDIR=$work/destdir cmake --install "$build" --prefix /usr > "$work/install.log" ||
  { cat "$work/install.log" >&2; exit 1; }
[ "$(ls -A "$work/destdir")" = "usr" ] || fail "DESTDIR holds more than usr/: $(ls -A "$work/destdir" | tr '\n' ' ')"
check "$work/destdir/usr" /usr

[ "$failures" -eq 0 ] || { echo "$failures problem(s)" >&2; exit 1; }
echo "install layout OK"
