# Installs the Debian packages named in the arguments when some are missing.
# As root it runs apt-get; otherwise it prints the exact command and fails.
ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

GAME_PACKAGES=(build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools
    qt6-multimedia-dev libqt6multimedia6 fonts-liberation2
    qt6-translations-l10n)
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
    desktop-file-utils appstream shared-mime-info)
