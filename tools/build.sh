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

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q)
    if ((EUID != 0)); then
        # One check, so that a user who may not install is told once what to do, not asked twice or shown sudo's
        # own errors.
        if command -v sudo >/dev/null && { sudo -n true 2>/dev/null || { [[ -t 0 ]] && sudo -v 2>/dev/null; }; }; then
            apt=(sudo "${apt[@]}")
        else
            echo "Vorlani needs packages that only root can install: run 'sudo apt-get install ${missing[*]}'" \
                "(or the same without sudo as root), then $0 again." >&2
            exit 1
        fi
    fi
    echo "Installing ${missing[*]}"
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
