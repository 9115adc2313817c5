#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# metainfo.sh PREFIX: every installed AppStream file passes `appstreamcli validate`
# (without the network) and names its desktop entry, its program, its licence and
# the version the program's build sets (TAVLIN_VERSION, DOVETINT_VERSION and
# CINDERVALE_VERSION, handed over by CTest).
source "$(dirname "$0")/lib.sh"
prefix=$1
declare -A version=([tavlin]=$TAVLIN_VERSION [dovetint]=$DOVETINT_VERSION [cindervale]=$CINDERVALE_VERSION)
for p in "${PROGRAMS[@]}"; do
  id=org.example.$p
  f=$prefix/share/metainfo/$id.metainfo.xml
  appstreamcli validate --no-net --pedantic "$f" || fail "$id.metainfo.xml does not validate"
  grep -q "<id>$id</id>" "$f" || fail "$id.metainfo.xml: id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$f" || fail "$id.metainfo.xml: launchable"
  [[ -f "$prefix/share/applications/$id.desktop" ]] || fail "$id.metainfo.xml: its desktop entry is not installed"
  grep -q "<binary>$p</binary>" "$f" || fail "$id.metainfo.xml: provided binary"
  grep -q "<project_license>GPL-3.0-or-later</project_license>" "$f" || fail "$id.metainfo.xml: licence"
  [[ -n "${version[$p]}" ]] || fail "no version given for $p"
  grep -q "<release version=\"${version[$p]}\"" "$f" || fail "$id.metainfo.xml: release is not ${version[$p]}"
  ok "$id.metainfo.xml"
done
