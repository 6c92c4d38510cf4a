#!/usr/bin/env bash
# Installs the Debian packages that grabsuche needs, but only those that are missing. Uses
# sudo when not run as root.
#   install-deps.sh run      what building, running, installing and packaging the program need
#   install-deps.sh windows  what make windows needs: the cross compilers and the MSI tool
#   install-deps.sh test     all of that and the tools of the tests, benchmarks and fuzzer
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

# grabsuche.exe and grabsuche32.exe (the -posix compilers: GoogleTest needs std::mutex) and
# the MSI; rsvg-convert renders the icon.
windows_packages=(
    make cmake librsvg2-bin
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
    wixl
)

test_packages=(
    libgtest-dev libgmock-dev googletest  # googletest: its sources, for the cross builds
    libbenchmark-dev
    clang-format
    clang                   # the event fuzzer; its libFuzzer and sanitizers follow below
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
    wine wine64             # the Windows build's tests: its unit tests and grabsuche.exe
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
    windows) packages=("${windows_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${windows_packages[@]}" "${test_packages[@]}") ;;
    *)
        echo "usage: $0 run|windows|test" >&2
        exit 2
        ;;
esac

# The packages of the list that dpkg does not know as installed, on one line. One query for
# all of them (dpkg-query fails on any it does not know at all, which are missing too).
missing_of() {
    local installed p
    installed=" $({ dpkg-query -W -f='${Package}=${Status}\n' "$@" 2>/dev/null || true; } |
        sed -n 's/=install ok installed$//p' | tr '\n' ' ') "
    for p in "$@"; do
        if [[ "$installed" != *" $p "* ]]; then
            printf '%s ' "$p"
        fi
    done
}

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
updated=no

install() {
    echo "install-deps: installing missing Debian packages: $*"
    if [ "$updated" = no ]; then
        "${sudo[@]}" apt-get update
        updated=yes
    fi
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "$@"
}

read -ra missing <<<"$(missing_of "${packages[@]}")"
if [ ${#missing[@]} -ne 0 ]; then
    install "${missing[@]}"
fi

# clang's runtime (libFuzzer, the sanitizers) comes in a package named after clang's major
# version: that of the clang installed above.
if [ "${1}" = test ]; then
    clang_major=$(clang -dumpversion | cut -d. -f1)
    if [ -z "$clang_major" ]; then
        echo "install-deps: cannot tell the version of clang, which libclang-rt-N-dev must match" >&2
        exit 1
    fi
    read -ra missing <<<"$(missing_of "libclang-rt-${clang_major}-dev")"
    if [ ${#missing[@]} -ne 0 ]; then
        install "${missing[@]}"
    fi
fi
