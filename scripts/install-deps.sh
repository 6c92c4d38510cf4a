#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing grabsuche need,
# but only those that are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
    g++ make cmake pkg-config
    qt6-base-dev            # Qt 6 widgets, gui, core and the Qt Test library
    qt6-qpa-plugins         # the X11 and offscreen platform plugins
    qt6-translations-l10n   # Qt's own texts (context menus) in German
    qt6-wayland             # the Wayland platform plugin
    libxcb1-dev             # asks the X11 window manager for the window's frame before mapping
    fonts-dejavu-core       # a sans-serif font for the labels
    libgtest-dev libgmock-dev
    libbenchmark-dev
    clang-format
    clang libclang-rt-14-dev  # the event fuzzer: libFuzzer and the sanitizers for clang
    xvfb xdotool x11-apps xauth   # real-window tests and bench/startup.sh: X server, input, screenshots
    libx11-dev              # real-window tests and the start-up probe: requests to the X server
    openbox                 # real-window tests: a window manager that draws frames
    weston                  # the Wayland test: a compositor on the test's own X server
    librsvg2-bin            # rsvg-convert renders the icon's PNG from its SVG
    desktop-file-utils appstream  # validators for the menu and software-centre entries
    dpkg-dev                # dpkg-shlibdeps, for the Debian package's dependencies
    lintian man-db          # the package test: lintian, and man renders the manual pages
    dbus at-spi2-core python3-pyatspi  # the screen-reader test: session bus, AT-SPI, a reader
    imagemagick             # scripts/screenshot.sh crops the README's picture
)

# The browser build and its tests: Debian's emscripten for make web, and Chromium for the
# tests, which Playwright drives from Node.js (its npm packages come with npm ci). Node.js and
# npm come from Debian unless the machine has them already.
packages+=(emscripten chromium)
if ! command -v npm >/dev/null; then
    packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi

echo "install-deps: installing missing Debian packages: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
