# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers of the packaging tests. Source with: source "$(dirname "$0")/lib.sh"
set -euo pipefail
PROGRAMS=(tavlin dovetint cindervale)
fail() { echo "FAIL: $*" >&2; exit 1; }
ok() { echo "ok: $*"; }
# desktop_key FILE KEY: the value of KEY in the [Desktop Entry] group.
desktop_key() {
  awk -v key="$2" '/^\[/ { group = $0 } group == "[Desktop Entry]" && index($0, key "=") == 1 {
    print substr($0, length(key) + 2); exit }' "$1"
}
