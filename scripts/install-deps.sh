#!/usr/bin/env bash
# Installs the Debian packages the program, its build and its tests need, and
# the extra packages named as arguments (e.g. the fuzzers' clang).
# Only what is missing is installed; without root it goes through sudo.
set -euo pipefail

# The build and the unit tests.
packages=(
  cmake g++ make pkg-config clang-format python3
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libjpeg62-turbo-dev libxcb1-dev libxcb-xinput-dev libx11-dev libfontconfig-dev libcups2-dev
  fonts-dejavu-core fonts-liberation
  desktop-file-utils appstream poppler-utils mount po4a groff-base man-db
  "$@"
)
# The real desktops of the e2e tests and the benchmarks (window managers, X
# servers, the print server, the package's install, the X protocol tracer);
# SETUP_UNIT_ONLY=1 leaves them out, for a quick start on the unit tests of a
# new machine.
if [ "${SETUP_UNIT_ONLY:-0}" != 1 ]; then
  packages+=(
    xvfb openbox icewm xdotool wmctrl x11-utils imagemagick
    xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
    dbus kwin-x11 kwin-style-breeze xfwm4 mutter
    dpkg-dev file weston qt6-wayland
    cups cups-client printer-driver-cups-pdf xclip xtrace
  )
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
# The font cache that the packages' triggers leave behind a large install can
# miss whole folders of fonts (seen on a fresh machine: no DejaVu, and every
# text of the program drawn in a dingbat font); build it anew.
"${sudo[@]}" fc-cache -f
