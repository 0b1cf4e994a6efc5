# What play.sh, test.sh and .ci/run share. They source it from the top of the tree.

# Installs what packages.txt lists for these groups, as far as it is missing.
install_packages() {
    local group package packages wanted=() missing=()
    while read -r group packages; do
        if [[ -n $group && " $* " == *" $group "* ]]; then
            for package in $packages; do wanted+=("$package"); done
        fi
    done <packages.txt

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "Vorlani needs your system's versions of these Debian packages: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        if [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) != *[ih]i* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    # One broken source fails the update, and the packages may well be there all the same.
    "${apt[@]}" update || true
    if ! "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; then
        echo "Please install these packages and try again: ${missing[*]}" >&2
        exit 1
    fi
}

# Configures build/ with these options.
configure() {
    cmake --preset default --log-level=WARNING "$@"
}
