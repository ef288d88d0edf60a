#!/usr/bin/env bash
# Builds the Debian package build-deb/ostrevan_<version>_<arch>.deb (or in
# $OSTREVAN_DEB_BUILD_DIR) for the Debian release this runs on: its Depends
# name that release's library versions. Installs what is missing first.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${OSTREVAN_DEB_BUILD_DIR:-$top/build-deb}

# dpkg-shlibdeps and dpkg-buildflags come with dpkg-dev; CPack looks at the
# installed files with file(1).
"$top/scripts/install-deps.sh" dpkg-dev file

# Debian's own compiler and linker flags, hardening included; no run path,
# as every library the program needs comes from the system.
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake -S "$top" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF \
    -DCMAKE_SKIP_INSTALL_RPATH=ON \
    "-DCMAKE_CXX_FLAGS=$(flags CPPFLAGS) $(flags CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(flags LDFLAGS)"
cmake --build "$build"
rm -f "$build"/ostrevan_*.deb
(cd "$build" && cpack -G DEB)
ls "$build"/ostrevan_*.deb
