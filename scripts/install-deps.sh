#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need, fetches the WorkSans font and
# copies the notation font.
# Safe to run again: packages already present are kept, the font is fetched once.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake ninja-build pkg-config ccache git
    qt6-base-dev qt6-svg-dev qt6-connectivity-dev qt6-image-formats-plugins
    qcoro-qt6-dev qtkeychain-qt6-dev
    juce-modules-source libasound2-dev libflac-dev libfreetype-dev
    libsqlitecpp-dev libsqlite3-dev nlohmann-json3-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    libmp3lame-dev libwebp-dev librlottie-dev libzip-dev libmpv-dev libicu-dev ffmpeg gifsicle fonts-noto-color-emoji
    xvfb xauth x11-utils libx11-dev libxtst-dev fonts-noto-cjk lilypond-fonts desktop-file-utils
)
# npm fetches the font; the machine's own Node.js is used where it has one.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
if [ "${#missing[@]}" -gt 0 ]; then
    echo "install-deps: installing ${missing[*]}"
    $SUDO apt-get update -q
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The WorkSans family (SIL Open Font Licence) comes from its npm package; nothing of it is committed.
fonts=third_party/fonts
if [ ! -f "$fonts/WorkSans-Regular.ttf" ]; then
    tmp=$(mktemp -d)
    (cd "$tmp" && npm pack --silent @expo-google-fonts/work-sans@0.4.2 >/dev/null && tar xzf ./*.tgz)
    mkdir -p "$fonts"
    for weight in 300Light:Light 400Regular:Regular 500Medium:Medium 600SemiBold:SemiBold 700Bold:Bold 800ExtraBold:ExtraBold 900Black:Black; do
        src=${weight%%:*}; dst=${weight##*:}
        cp "$tmp/package/$src/WorkSans_$src.ttf" "$fonts/WorkSans-$dst.ttf"
    done
    cp "$tmp/package/LICENSE" "$fonts/OFL.txt" 2>/dev/null || true
    rm -rf "$tmp"
fi
# The digits of time signatures: Emmentaler from Debian's lilypond-fonts (SIL Open Font Licence 1.1, reserved
# names "Emmentaler" and "Feta"), copied with the package's licence text; nothing of it is committed.
if [ ! -f "$fonts/emmentaler-20.otf" ]; then
    emmentaler=$(dpkg -L lilypond-fonts | grep '/otf/emmentaler-20\.otf$' | head -n 1)
    if [ -z "$emmentaler" ] || [ ! -f "$emmentaler" ]; then
        echo "install-deps: lilypond-fonts has no emmentaler-20.otf" >&2
        exit 1
    fi
    mkdir -p "$fonts"
    cp "$emmentaler" "$fonts/emmentaler-20.otf"
    cp /usr/share/doc/lilypond-fonts/copyright "$fonts/Emmentaler-LICENSE.txt"
fi
echo "install-deps: done"
