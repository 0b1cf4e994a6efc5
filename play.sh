#!/usr/bin/env bash
# Installs what is missing, builds the game, bakes its assets and starts it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/build.sh

install_packages play
[[ -f build/build.ninja ]] || configure -DBUILD_TESTING=OFF
cmake --build build --parallel "$(nproc)" --target vorlani assets
exec build/vorlani
