# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the suite needs, when any is missing.
# Sourced by run.sh and test.sh; does nothing (and needs no network) when all are present.

suite_packages=(
  qt6-base-dev qt6-base-dev-tools cmake g++ ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev libxcb-shm0-dev
  libxcb-randr0-dev libxcb-damage0-dev libxcb-xinerama0-dev libxcb-xinput-dev
  xvfb xdotool xclip x11-utils x11-xserver-utils imagemagick openbox
  fonts-dejavu-core fonts-liberation qt6-translations-l10n
  librsvg2-bin desktop-file-utils appstream
  sway swaybg xwayland grim wl-clipboard wtype jq dbus-daemon dbus-bin pipewire procps
  xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk
  libwayland-dev wayland-protocols qt6-wayland
)

suite_install_missing() {
  local missing=() p status
  for p in "${suite_packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
