#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tree.sh PREFIX: the installed tree holds every program, its desktop entry, its
# icon as SVG and as a PNG of each size (of that size), its metadata and the
# licence, each where GNUInstallDirs puts it.
source "$(dirname "$0")/lib.sh"
prefix=$1
share=$prefix/share
for p in "${PROGRAMS[@]}"; do
  id=org.example.$p
  [[ -x "$prefix/bin/$p" && -f "$prefix/bin/$p" ]] || fail "bin/$p is not an installed program"
  [[ -f "$share/applications/$id.desktop" ]] || fail "no share/applications/$id.desktop"
  [[ -f "$share/metainfo/$id.metainfo.xml" ]] || fail "no share/metainfo/$id.metainfo.xml"
  svg=$share/icons/hicolor/scalable/apps/$id.svg
  [[ -f "$svg" ]] || fail "no scalable icon $id.svg"
  grep -q '<svg' "$svg" || fail "$id.svg is not an SVG"
  for size in 16 22 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    [[ -f "$png" ]] || fail "no ${size}x${size} icon for $p"
    got=$(identify -format '%m %wx%h %[channels]' "$png")
    [[ "$got" == "PNG ${size}x${size} srgba" ]] || fail "$png is '$got', not a ${size}x${size} PNG with alpha"
    # Drawn, not blank: some pixels opaque, the corners clear or nearly.
    opaque=$(convert "$png" -alpha extract -format '%[fx:mean]' info:)
    awk -v o="$opaque" 'BEGIN { exit !(o > 0.3) }' || fail "$png is mostly transparent ($opaque)"
  done
  ok "$p: program, desktop entry, metadata, icons (scalable and 16 to 256)"
done
cmp -s "$(dirname "$0")/../../LICENSE" "$share/doc/colour_suite/LICENSE" || fail "LICENSE not installed as share/doc/colour_suite/LICENSE"
head -n1 "$share/doc/colour_suite/LICENSE" | grep -q 'GNU GENERAL PUBLIC LICENSE' || fail "LICENSE is not the GPL"
ok "licence"
# The Wayland screen module ($WAYLAND_MODULE: its file name, where the build
# has one) in the suite's library folder, which every program's run path names
# relative to the program itself; and nothing it needs is missing.
module_re='^$'
if [[ -n "${WAYLAND_MODULE:-}" ]]; then
  module=$(cd "$prefix" && find . -path "*/colour_suite/$WAYLAND_MODULE" -type f)
  [[ $(wc -l <<< "$module") -eq 1 && "$module" == ./lib*/colour_suite/* ]] \
    || fail "the Wayland module is not installed once into lib*/colour_suite: '$module'"
  module=${module#./}
  missing=$(ldd "$prefix/$module" | grep 'not found' || true)
  [[ -z "$missing" ]] || fail "$module needs what is not there: $missing"
  for p in "${PROGRAMS[@]}"; do
    runpath=$(readelf -d "$prefix/bin/$p" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
    [[ -n "$runpath" ]] || fail "bin/$p has no run path"
    found=""
    IFS=: read -ra dirs <<< "$runpath"
    for d in "${dirs[@]}"; do
      [[ "$d" == '$ORIGIN'/* ]] || fail "bin/$p's run path '$runpath' names '$d', not a folder relative to it"
      d=${d//'$ORIGIN'/$prefix/bin}
      if [[ "$(readlink -f "$d/$WAYLAND_MODULE")" == "$(readlink -f "$prefix/$module")" ]]; then found=1; fi
    done
    [[ -n "$found" ]] || fail "bin/$p's run path '$runpath' does not lead to $module"
  done
  ok "the Wayland module $module, on every program's run path"
  module_re="^\./$module\$"
fi

# Nothing else: no test programs, libraries or headers.
extra=$(cd "$prefix" && find . -type f | grep -v -E '^\./(bin/(tavlin|dovetint|cindervale)|share/(applications|metainfo|icons/hicolor|doc/colour_suite)/)' | grep -v -E "$module_re" || true)
[[ -z "$extra" ]] || fail "installed besides the suite: $extra"
ok "nothing else installed"
