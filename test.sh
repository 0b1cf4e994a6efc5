#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to CTest: try -L quick.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/build.sh

install_packages play test
configure -DBUILD_TESTING=ON
cmake --build build --parallel "$(nproc)"
ctest --preset default --parallel "$(nproc)" "$@"
