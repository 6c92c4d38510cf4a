#!/usr/bin/env bash
# Installs the Debian packages that grabsuche needs, but only those that are missing. Uses
# sudo when not run as root.
#   install-deps.sh run    what building, running, installing and packaging the program need
#   install-deps.sh test   that and the tools of the tests, benchmarks and fuzzer
set -euo pipefail

run_packages=(
    g++ make cmake pkg-config
    qt6-base-dev            # Qt 6 widgets, gui, core and the Qt Test library
    qt6-qpa-plugins         # the X11 and offscreen platform plugins
    qt6-translations-l10n   # Qt's own texts (context menus) in German
    qt6-wayland             # the Wayland platform plugin
    libxcb1-dev             # asks the X11 window manager for the window's frame before mapping
    fonts-dejavu-core       # a sans-serif font for the labels
    librsvg2-bin            # rsvg-convert renders the icon's PNG from its SVG
    dpkg-dev file           # make package: dpkg-shlibdeps and file find the package's dependencies
)

test_packages=(
    libgtest-dev libgmock-dev
    libbenchmark-dev
    clang-format
    clang libclang-rt-14-dev  # the event fuzzer: libFuzzer and the sanitizers for clang
    emscripten              # the core's unit tests built for wasm32
    nodejs                  # runs them
    xvfb xdotool x11-apps xauth   # real-window tests and bench/startup.sh: X server, input, screenshots
    libx11-dev              # real-window tests and the start-up probe: requests to the X server
    openbox                 # real-window tests: a window manager that draws frames
    weston                  # the Wayland test: a compositor on the test's own X server
    desktop-file-utils appstream  # validators for the menu and software-centre entries
    lintian man-db          # the package test: lintian, and man renders the manual pages
    dbus at-spi2-core python3-pyatspi  # the screen-reader test: session bus, AT-SPI, a reader
    imagemagick             # scripts/screenshot.sh crops the README's picture
    # Test packages: the desktops and the screen reader people run.
    kwin-x11                # real-window tests: KDE's window manager, which tells the frame only after mapping
    kwin-style-breeze       # real-window tests: KDE's own window decoration, with its 41-pixel title bar
    fluxbox                 # real-window tests: a window manager that never answers the request for the frame
    kwin-wayland            # Wayland tests: a compositor that draws the frame itself
    orca                    # the Orca test: what the real screen reader says of the window
)

# The browser build's tests: Chromium, which Playwright drives from Node.js, Firefox ESR
# (Puppeteer) and WebKitGTK's WebDriver with its MiniBrowser (selenium-webdriver), their npm
# packages coming with npm ci; npm from Debian unless the machine has one already.
test_packages+=(chromium firefox-esr webkit2gtk-driver)
if ! command -v npm >/dev/null; then
    test_packages+=(npm)
fi

case "${1:-}" in
    run) packages=("${run_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac

# One query for all of them: the packages dpkg knows as installed (it fails on any it does
# not know at all, which are missing too).
installed=" $({ dpkg-query -W -f='${Package}=${Status}\n' "${packages[@]}" 2>/dev/null || true; } |
    sed -n 's/=install ok installed$//p' | tr '\n' ' ') "
missing=()
for p in "${packages[@]}"; do
    if [[ "$installed" != *" $p "* ]]; then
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
