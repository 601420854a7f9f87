# Sourced by ./play, ./check and tools/tidy, from the project's root.

say() {
    printf '==> %s\n' "$*" >&2
}

cpp_files() {
    find . \( -name build -o -name node_modules -o -name .git \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print
}

# Prints the packages of the named groups of packages.txt.
wanted_packages() {
    local package command group=
    while read -r package _ command; do
        case $package in
            '' | '#'*) ;;
            '['*']') group=${package:1:-1} ;;
            *)
                [[ " $* " == *" $group "* ]] || continue
                [[ -n $command ]] && command -v "$command" >/dev/null || echo "$package"
                ;;
        esac
    done <packages.txt
}

missing_packages() {
    local wanted installed package
    mapfile -t wanted < <(wanted_packages "$@")
    installed=$(dpkg-query --show --showformat='${db:Status-Status}:${Package} ' "${wanted[@]}" 2>/dev/null || true)
    for package in "${wanted[@]}"; do
        [[ " $installed" == *" installed:$package "* ]] || echo "$package"
    done
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        say "There is no sudo here. Install those packages as root, then try again."
        return 1
    fi
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian: packages.txt lists what has to be installed."
        return
    fi
    local missing
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]} > 0)) || return 0
    say "Installing with apt-get: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

install_icons() {
    local installed_lock=assets/node_modules/.installed-lock.json
    cmp -s assets/package-lock.json $installed_lock && return
    say "Installing the icon set with npm"
    (cd assets && npm ci --ignore-scripts --no-audit --no-fund --no-update-notifier --loglevel=error)
    cp assets/package-lock.json $installed_lock
}

# Takes the groups of packages.txt that are needed.
set_up() {
    install_packages "$@"
    install_icons
    export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
}
