# Shared by ./play and ./check, which source it from the project's root.

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

install_missing_packages() {
    local wanted missing=() package sudo=()
    mapfile -t wanted < <(grep -vE '^\s*(#|$)' packages.txt)
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -f build/build.ninja ] || say "No apt here. The build needs the equivalents of these Debian packages: ${wanted[*]}"
        return
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    say "Installing with ${sudo[*]:+sudo }apt-get: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    say "Building ($preset)"
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
    cmake --build "$folder" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"}
}
