#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that it is a runnable,
# menu-ready desktop program.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null

fail() { echo "FAIL: $*"; exit 1; }
for f in lib/ostrevan/appOstrevan lib/ostrevan/ostrevan-cli lib/ostrevan/Quillrun/Quillrun; do
    [ -x "$prefix/$f" ] || fail "$f is missing or not executable"
done
[ "$(readlink -f "$prefix/bin/ostrevan")" = "$(readlink -f "$prefix/lib/ostrevan/appOstrevan")" ] \
    || fail "bin/ostrevan does not lead to the program"
for size in 16 32 48; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/ostrevan.png
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "icon $icon"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/ostrevan.svg" ] || fail "scalable icon"

desktop=$prefix/share/applications/ostrevan.desktop
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
grep -qx 'Exec=ostrevan %F' "$desktop" || fail "desktop entry runs something else"

# The software centre's entry: valid, launching the installed desktop entry,
# and naming this version among its releases, as the package's changelog and
# the manual page do.
metainfo=$prefix/share/metainfo/org.ostrevan.Ostrevan.metainfo.xml
appstreamcli validate --no-net "$metainfo" > /dev/null \
    || { appstreamcli validate --no-net "$metainfo"; fail "AppStream data does not validate"; }
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -f "$prefix/share/applications/$launchable" ] || fail "AppStream data launches '$launchable'"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
grep -q "<release version=\"$version\"" "$metainfo" || fail "AppStream data has no release $version"
zcat "$prefix/share/doc/ostrevan/changelog.gz" | head -1 | grep -q "^ostrevan ($version)" \
    || fail "changelog does not start at $version"
zcat "$prefix/share/man/man1/ostrevan.1.gz" | head -1 | grep -qF "\"Ostrevan $version\"" \
    || fail "manual page is not of version $version"

# The command-line program: on the PATH, with its manual page, finding the
# installed tool under this prefix.
[ "$(readlink -f "$prefix/bin/ostrevan-cli")" = "$(readlink -f "$prefix/lib/ostrevan/ostrevan-cli")" ] \
    || fail "bin/ostrevan-cli does not lead to the program"
[ "$("$prefix/bin/ostrevan-cli" --version)" = "ostrevan-cli $version" ] || fail "ostrevan-cli --version"
zcat "$prefix/share/man/man1/ostrevan-cli.1.gz" | head -1 | grep -qF "\"Ostrevan $version\"" \
    || fail "manual page of ostrevan-cli is not of version $version"
ffmpeg -nostdin -v error -f lavfi -i sine=duration=0.2 "$prefix/tone.wav"
"$prefix/bin/ostrevan-cli" -q --audio FLAC -o "$prefix/tone.flac" "$prefix/tone.wav" \
    || fail "the installed ostrevan-cli does not convert"
[ -s "$prefix/tone.flac" ] || fail "the installed ostrevan-cli wrote nothing"

# The installed tool answers, and the installed program opens its window.
answer=$("$prefix/lib/ostrevan/Quillrun/Quillrun" 2>&1 || true)
[ "$answer" = "Error: Must specify code." ] || fail "installed Quillrun answers: $answer"
QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/ostrevan" > /dev/null 2>&1 && rc=0 || rc=$?
[ "$rc" -eq 124 ] || fail "installed program ended with $rc instead of staying open"
echo "install layout OK"
