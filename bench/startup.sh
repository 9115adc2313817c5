#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up and memory of the suite's programs against the colour pickers people
# use today (Debian's gpick, gcolor3 and kcolorchooser) and a bare Qt program (a
# QApplication showing one QWidget with a QLabel: the floor Qt itself sets), on
# two font sets: the fonts a desktop installs (Noto with its CJK faces, emoji,
# Liberation, FreeFont and the rest: some 2,600 faces, each of which Qt lists at
# its first use of a font) and a small set (FONTCONFIG_FILE naming only the
# DejaVu and Liberation folders).
#
#   bench/startup.sh [--build DIR] [--rounds N] [--no-install]
#
# On a private Xvfb with openbox, starts every program in rotation, one at a
# time: a warm-up round that is not counted, then N counted rounds (12 by
# default), each round starting one place further along the list, once with
# each font set. Each start is
# measured by bench/startup_probe.c: launch to the first viewable window of the
# process (a mapped window whose _NET_WM_PID is its pid), then its resident
# memory (VmRSS) a second later. Prints, per font set, medians, minima and
# maxima and the ratios the budget speaks of:
#   start-up faster than the fastest peer's and within 1.15x of bare Qt's;
#   resident memory within 3 MB of bare Qt's.
# DIR is a release build of the suite (build/release by default, configured and
# built here if its programs are missing). The setup step installs the peers,
# the desktop's fonts and the suite's packages when any is missing (apt, as
# run.sh does; the test build needs none of the fonts); --no-install skips it. Every program runs with a private HOME and XDG folders, created anew
# for this run, so none reads what another run left. KEEP=1 keeps the run's
# folder (each start's figures and each program's output) and prints its path.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build/release"
rounds=12
install=1
while [[ $# -gt 0 ]]; do
  case "$1" in
  --build) build=$(cd "$2" 2>/dev/null && pwd || echo "$2"); shift ;;
  --rounds) rounds=$2; shift ;;
  --no-install) install="" ;;
  *) echo "usage: $0 [--build DIR] [--rounds N] [--no-install]" >&2; exit 2 ;;
  esac
  shift
done

# Setup: the suite's packages, the peers and the fonts a desktop installs.
peers=(gpick gcolor3 kcolorchooser)
desktop_fonts=(fonts-noto-core fonts-noto-extra fonts-noto-ui-core fonts-noto-ui-extra fonts-noto-mono
  fonts-noto-unhinted fonts-noto-cjk fonts-noto-cjk-extra fonts-noto-color-emoji fonts-liberation2
  fonts-freefont-ttf fonts-cantarell fonts-droid-fallback fonts-dejavu-extra fonts-urw-base35)
if [[ -n "$install" ]]; then
  source "$here/scripts/deps.sh"
  suite_packages+=("${peers[@]}" "${desktop_fonts[@]}")
  suite_install_missing >&2
fi
for p in "${peers[@]}"; do
  command -v "$p" >/dev/null || { echo "$p is not installed" >&2; exit 1; }
done

ours=(tavlin dovetint cindervale)
if [[ ! -x "$build/bin/tavlin" || ! -x "$build/bin/dovetint" || ! -x "$build/bin/cindervale" ]]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target "${ours[@]}" >/dev/null
fi

work=$(mktemp -d)
cleanup() {
  "$here/tests/e2e/xserver.sh" stop "$work/x" 2>/dev/null || true
  [[ -n "${KEEP:-}" ]] && echo "kept $work" >&2 || rm -rf "$work"
}
trap cleanup EXIT

# The probe and the bare Qt program, built as a release build compiles.
cc -O2 -o "$work/startup_probe" "$here/bench/startup_probe.c" $(pkg-config --cflags --libs xcb)
g++ -O3 -DNDEBUG -std=c++20 -fPIC -o "$work/bare-qt" "$here/bench/startup_bare_qt.cpp" \
  $(pkg-config --cflags --libs Qt6Widgets)

# Our programs from copies in folders of their own (Tavlin keeps its files beside
# itself), the peers from the system.
declare -A cmd
cmd[bare-qt]="$work/bare-qt"
for p in "${ours[@]}"; do
  mkdir -p "$work/app/$p"
  cp "$build/bin/$p" "$work/app/$p/$p"
  cmd[$p]="$work/app/$p/$p"
done
for p in "${peers[@]}"; do cmd[$p]=$(command -v "$p"); done
programs=(bare-qt "${ours[@]}" "${peers[@]}")

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
  XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER XAUTHORITY QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM

"$here/tests/e2e/xserver.sh" start "$work/x" --wm >/dev/null
export DISPLAY=$(cat "$work/x/display")

# The font sets: the system's configuration as it stands, and one that reads
# only the DejaVu and Liberation folders (with the system's rules, and its
# caches where they serve those folders).
sets=(full small)
declare -A fontconf set_title
fontconf[full]=""
set_title[full]="the system's fonts, $(fc-list | wc -l) faces"
{
  echo '<?xml version="1.0"?>'
  echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
  echo '<fontconfig>'
  for d in /usr/share/fonts/truetype/dejavu /usr/share/fonts/truetype/liberation /usr/share/fonts/truetype/liberation2; do
    [[ -d "$d" ]] && echo "  <dir>$d</dir>"
  done
  echo '  <include ignore_missing="yes">/etc/fonts/conf.d</include>'
  echo '  <cachedir>/var/cache/fontconfig</cachedir>'
  echo '  <cachedir prefix="xdg">fontconfig</cachedir>'
  echo '</fontconfig>'
} >"$work/fonts-small.conf"
fontconf[small]="$work/fonts-small.conf"
FONTCONFIG_FILE="$work/fonts-small.conf" fc-cache >/dev/null 2>&1 || true
set_title[small]="DejaVu and Liberation only, $(FONTCONFIG_FILE="$work/fonts-small.conf" fc-list | wc -l) faces"

# run SET NAME: one start with a font set, its line appended to $work/runs/SET.NAME.
mkdir "$work/runs" "$work/logs"
run() {
  local out
  if ! out=$(env ${fontconf[$1]:+FONTCONFIG_FILE="${fontconf[$1]}"} \
    "$work/startup_probe" --rss-after 1000 -- ${cmd[$2]} 2>>"$work/logs/$1.$2"); then
    echo "$2 did not show a window ($1 fonts); its output:" >&2
    tail -n 20 "$work/logs/$1.$2" >&2
    exit 1
  fi
  echo "$out" >>"$work/runs/$1.$2"
  sleep 0.3
}

echo "warm-up round (not counted)" >&2
for s in "${sets[@]}"; do
  for p in "${programs[@]}"; do run "$s" "$p"; done
  for p in "${programs[@]}"; do : >"$work/runs/$s.$p"; done
done
n=${#programs[@]}
for ((r = 0; r < rounds; r++)); do
  echo "round $((r + 1)) of $rounds" >&2
  for s in "${sets[@]}"; do
    for ((k = 0; k < n; k++)); do run "$s" "${programs[$(((r + k) % n))]}"; done
  done
done

# stats FILE FIELD: "median min max" of one field over the counted runs.
stats() {
  sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$work/runs/$1" | sort -g |
    awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'
}

echo
echo "Start-up to the first viewable window and resident memory 1 s later; $rounds rounds after a warm-up,"
echo "Xvfb $(xdpyinfo | sed -n 's/.*dimensions: *\([0-9x]*\) pixels.*/\1/p') with openbox."
for s in "${sets[@]}"; do
declare -A ms rss
for p in "${programs[@]}"; do
  ms[$p]=$(stats "$s.$p" ms)
  rss[$p]=$(stats "$s.$p" rss_kb)
done
fastest=""
for p in "${peers[@]}"; do
  if [[ -z "$fastest" ]] || awk -v a="${ms[$p]%% *}" -v b="${ms[$fastest]%% *}" 'BEGIN { exit !(a < b) }'; then
    fastest=$p
  fi
done
bare_ms=${ms[bare-qt]%% *}
bare_rss=${rss[bare-qt]%% *}
peer_ms=${ms[$fastest]%% *}

echo
echo "Fonts: ${set_title[$s]}; the fastest peer is $fastest."
printf '%-14s %9s %7s %7s %8s %8s %9s %7s %7s %8s  %s\n' program "ms median" min max "/peer" "/bare" \
  "RSS MB" min max "-bare MB" budget
for p in "${programs[@]}"; do
  read -r m lo hi <<<"${ms[$p]}"
  read -r rm rlo rhi <<<"${rss[$p]}"
  awk -v p="$p" -v m="$m" -v lo="$lo" -v hi="$hi" -v rm="$rm" -v rlo="$rlo" -v rhi="$rhi" \
    -v peer="$peer_ms" -v bare="$bare_ms" -v brss="$bare_rss" -v ours=" ${ours[*]} " 'BEGIN {
      verdict = ""
      if (index(ours, " " p " ")) {
        over = ""
        if (m >= peer) over = over " start>=peer"
        if (m > 1.15 * bare) over = over " start>1.15x bare"
        if (rm - brss > 3 * 1024) over = over " RSS>bare+3MB"
        verdict = over == "" ? "met" : "over:" over
      }
      printf "%-14s %9.1f %7.1f %7.1f %8.2f %8.2f %9.1f %7.1f %7.1f %+8.1f  %s\n", p, m, lo, hi, m / peer, m / bare,
        rm / 1024, rlo / 1024, rhi / 1024, (rm - brss) / 1024, verdict
    }'
done
done
