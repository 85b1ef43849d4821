# Debian packages the game needs, and a function that installs the missing ones.
# Sourced by play.sh and test.sh.

PLAY_PACKAGES="g++ make cmake qt6-base-dev libgl-dev zlib1g-dev fonts-liberation fontconfig"
TEST_PACKAGES="$PLAY_PACKAGES libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-apps libx11-dev clang libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file lintian tiled locales"

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
