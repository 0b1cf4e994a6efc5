#!/usr/bin/env bash
# How tools/build.sh installs what is missing: as root at once, through sudo where it may, and otherwise with one
# message that says what to install, never sudo's own errors or a second password prompt.
set -uo pipefail
build_sh=$(readlink -f "$(dirname "$0")/../../tools/build.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
failures=0 cases=0

# A folder of commands that stand in for the system's: nothing is installed, and every call is written down.
make_bin() {
    local bin=$work/bin-$1
    mkdir -p "$bin"
    ln -s "$(command -v env)" "$(command -v bash)" "$bin/"
    printf '#!/bin/bash\nexit 1\n' >"$bin/dpkg-query"
    printf '#!/bin/bash\necho "apt-get $*" >>%s/calls\n' "$work" >"$bin/apt-get"
    case $2 in
        refusing) printf '#!/bin/bash\necho "sudo $*" >>%s/calls\necho "sudo: not allowed" >&2\nexit 1\n' "$work" >"$bin/sudo" ;;
        allowing) printf '#!/bin/bash\necho "sudo $*" >>%s/calls\n[[ $1 == -n ]] && shift\n"$@"\n' "$work" >"$bin/sudo" ;;
    esac
    chmod 755 "$bin"/*
    echo "$bin"
}

# Runs install_packages as the given user (root or another) with only the stand-in commands on the path.
install_as() {
    local user=$1 bin=$2
    : >"$work/calls"
    chmod 666 "$work/calls"
    local run=(env -i PATH="$bin" bash -c "cd '$work' && source '$build_sh' && install_packages play")
    if [[ $user == other && $EUID == 0 ]]; then
        run=(setpriv --reuid=65534 --regid=65534 --clear-groups "${run[@]}")
    fi
    "${run[@]}" </dev/null >"$work/out" 2>"$work/err"
    echo $? >"$work/status"
}

expect() {
    local what=$1
    shift
    ((cases++))
    if ! "$@"; then
        echo "FAILED: $what"
        echo "  status $(cat "$work/status"), stderr:"
        sed 's/^/    /' "$work/err"
        echo "  calls:"
        sed 's/^/    /' "$work/calls"
        ((failures++))
    fi
}

told_once() {
    [[ $(cat "$work/status") == 1 && $(wc -l <"$work/err") == 1 ]] &&
        grep -q "sudo apt-get install foo bar" "$work/err" && ! grep -q "^apt-get" "$work/calls"
}
installed_through_sudo() {
    [[ $(cat "$work/status") == 0 ]] && grep -q "^apt-get .*install -y --no-install-recommends foo bar" "$work/calls" &&
        ! grep -v '^sudo\|^apt-get' "$work/calls" | grep -q . && grep -q '^sudo .*apt-get' "$work/calls"
}
installed_directly() {
    [[ $(cat "$work/status") == 0 ]] && grep -q "^apt-get .*install -y --no-install-recommends foo bar" "$work/calls" &&
        ! grep -q '^sudo' "$work/calls"
}

echo "play foo bar" >"$work/packages.txt"

install_as other "$(make_bin none none)"
expect "without sudo, one message names the packages" told_once
install_as other "$(make_bin refusing refusing)"
expect "with sudo refused, one message and one try of sudo" \
    eval 'told_once && [[ $(grep -c "^sudo" "$work/calls") == 1 ]] && ! grep -q "not allowed" "$work/err"'
install_as other "$(make_bin allowing allowing)"
expect "with sudo allowed, it installs through sudo" installed_through_sudo
if [[ $EUID == 0 ]]; then
    install_as root "$(make_bin root allowing)"
    expect "as root, it installs without sudo" installed_directly
fi

echo "$((cases - failures)) passed, $failures failed"
((failures == 0))
