#!/usr/bin/env bash
# package-check.sh BUILD_DIR
# Builds the Debian package from a configured and built tree and checks it the way a distribution
# would: its file list, the desktop and catalogue entries, lintian, and then (a part of its own) a
# smoke run of the game as installed from the package, from an unrelated folder.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
file_list=$source_dir/tests/packaging/installed-files.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

step() { printf '\n== %s\n' "$*"; }
die() { echo "package-check: $*" >&2; exit 1; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || die "$build is not a configured build folder"
deb=$build/zarnix_${version}_$(dpkg --print-architecture).deb

step "Packing $(basename "$deb")"
rm -f "$build"/zarnix_*.deb
(cd "$build" && cpack -G DEB)
[ -f "$deb" ] || die "cpack did not write $deb"

step "Package contents"
grep -v '^#' "$file_list" | sed '/^$/d; s|^|usr/|' | sort > "$work/expected"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort > "$work/actual"
if ! diff -u "$work/expected" "$work/actual"; then
  die "the package's files differ from tests/packaging/installed-files.txt (- missing, + not expected)"
fi
echo "$(wc -l < "$work/actual") files, as listed"

root=$work/root
dpkg -x "$deb" "$root"

step "desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/zarnix.desktop"
echo "zarnix.desktop is valid"

step "appstreamcli validate"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
# The tree check also follows the catalogue entry to its desktop entry and icon.
appstreamcli validate-tree --no-net "$root"

step "lintian"
lintian "$deb" 2>&1 | grep -v '^running with root privileges' | tee "$work/lintian.txt" || true
if grep -q '^E: ' "$work/lintian.txt"; then
  die "lintian reports errors"
fi
echo "lintian: no errors"

# ---------------------------------------------------------------------------------------------------
# Smoke run of the installed game: the extracted /usr/games/zarnix must find its data through
# ../share/games/zarnix, play 240 frames on a virtual display and quit with status 0, writing only
# into its configuration folder. Font and shader caches go to a cache folder of their own, which is
# not checked: they belong to the libraries, not to the game.
# ---------------------------------------------------------------------------------------------------
step "Smoke run of the installed game"
sandbox=$work/sandbox
home=$sandbox/home
start=$sandbox/start
config_home=$home/.config
# A home as a desktop has it: .config exists, the game makes only its own folder in it.
mkdir -p "$config_home" "$start" "$sandbox/cache"

# What must not change: the start folder, the home folder outside zarnix's configuration folder,
# and every file of the extracted package.
snapshot() {
  (cd "$home" && find . -path ./.config/zarnix -prune -o -print | sort)
  echo "--- start folder"
  (cd "$start" && find . | sort)
  echo "--- package"
  (cd "$root" && find . -type f -exec md5sum {} + | sort -k2)
}
snapshot > "$work/before"

status=0
(cd "$start" && env -u ZARNIX_DATA_DIR -u ZARNIX_RENDERER -u ZARNIX_SCORE_SERVER \
    HOME="$home" XDG_CONFIG_HOME="$config_home" XDG_CACHE_HOME="$sandbox/cache" \
    SDL_AUDIODRIVER=dsp AUDIODEV=/nonexistent \
    timeout 180 xvfb-run -a -s "-screen 0 1024x768x24" "$root/usr/games/zarnix" --quit-after-frames 240) ||
  status=$?

snapshot > "$work/after"
if [ "$status" -ne 0 ]; then
  die "the installed game exited with status $status"
fi
if ! diff -u "$work/before" "$work/after"; then
  die "the installed game wrote outside \$XDG_CONFIG_HOME/zarnix (- before, + after)"
fi
echo "the installed game ran 240 frames and wrote only to \$XDG_CONFIG_HOME/zarnix:"
(cd "$config_home" 2>/dev/null && find . -type f | sed 's|^\./|  |') || true

step "package-check: all checks passed"
