# SPDX-License-Identifier: GPL-3.0-or-later
# A headless Wayland session for the end-to-end scripts. Source it with
#   source "$E2E_WAYLAND"        (tests/e2e/wayland.sh)
# then, in the script's own shell (not in a subshell or $(...)):
#   wl_start [--outputs WxH+X+Y@SCALE,...] [--no-wallpaper]
#
# The session: sway 1.7 on its headless backend (pixman renderer, no input
# devices), as the unprivileged user nobody (sway refuses root; a caller that is
# not root gets user namespaces instead), with Xwayland; a
# D-Bus session bus of its own; PipeWire; xdg-desktop-portal with the wlroots
# back end (Screenshot, ScreenCast) and the GTK one (Access, which the
# Screenshot portal needs). Everything runs in a private mount namespace with a
# /tmp of its own (the wlroots portal writes its screenshot to a fixed path
# there) and a PID namespace of its own, tied to this shell: whatever happens to
# the script, even SIGKILL, the whole session goes with it. The session folder
# ($WL_STATE, /tmp/e2e-wayland.*) is seen at the same path inside and out; so is any
# folder given to wl_share ($E2E_TMP is shared by itself).
#
# Outputs are HEADLESS-1, HEADLESS-2, … in the order given: a mode of W×H device
# pixels, placed at X,Y in layout (logical) coordinates, at SCALE. The default is
# 1280x1024+0+0@1,1024x768+1280+0@2: side by side, the second at scale 2 (512×384
# logical). Each output shows a tiled wallpaper of known device pixels (see
# wl_stripe) unless --no-wallpaper. Cursors are transparent: a headless output
# draws the pointer into what screen copies and the portal read.
#
# Clients run inside the session as root (like the X11 tests), with its
# WAYLAND_DISPLAY, DISPLAY (Xwayland), DBUS_SESSION_BUS_ADDRESS, XDG_RUNTIME_DIR,
# XDG_CURRENT_DESKTOP=sway, XDG_SESSION_TYPE=wayland and SWAYSOCK, and the rest of
# the script's environment:
#   wl_run [VAR=VALUE...] CMD...        native (QT_QPA_PLATFORM=wayland); waits
#   wl_run_x [VAR=VALUE...] CMD...      through Xwayland (QT_QPA_PLATFORM=xcb)
#   wl_spawn / wl_spawn_x ...           the same in the background: WL_LAST_PID
#                                       (also E2E_LAST_PID, E2E_PIDS of lib.sh);
#                                       output in WL_LAST_LOG
# Input, in layout coordinates (fractions allowed; the centre of device pixel P
# of an output at origin O and scale S is O + (P + 0.5) / S):
#   wl_move X Y, wl_press [B], wl_release [B], wl_click X Y [B], wl_scroll N,
#   wl_pointer CMD... (any command of wayland_vpointer), wl_key ARGS (wtype)
# Reading back: wl_paste (wl-paste), wl_xpaste (xclip on Xwayland), wl_copy TEXT,
#   wl_grim FILE [GRIM ARGS], wl_output_pixel NAME DX DY, wl_layout_pixel X Y,
#   wl_image_pixel FILE X Y, wl_stripe NAME DX DY (what the wallpaper shows)
# Windows (sway's tree): wl_wait_window NAME [TIMEOUT_S] waits for a mapped,
#   visible window whose title or app id is NAME and sets WX WY WW WH (its
#   content, layout coordinates); wl_swaymsg ARGS.
# The portal: wl_portal_shot FILE (Screenshot, interactive=false). Client
# output: wl_expect_line FILE LINE. wl_stop ends the session (also done on
# exit). After wl_start, lib.sh can be sourced with E2E_STATE=$WL_STATE: its X
# tools then talk to Xwayland from outside, and its waits and at_exit serve.
#
# Found on the way:
# - Qt puts a native full-screen window on its QScreen's output (name it: the
#   probe's --screen); sway puts an X window on the focused output (wl_swaymsg
#   focus output NAME first), whatever screen it asks for.
# - Xwayland drops keys sent before it has a new keyboard's keymap: wl_key
#   waits 100 ms first.
# - sway hands the Wayland clipboard to X clients only while an X window has the
#   focus; X to Wayland needs nothing.
# - The portal drops a request whose caller leaves the bus: the caller has to
#   stay for the Response (a one-shot gdbus call never gets it). Its picture is
#   the whole layout at the highest output scale; outputs of a lower scale come
#   resampled (filtered), only those at the highest scale pixel for pixel.
# - The portal's picture is a file in the session's own /tmp: only a program
#   inside the session can read it (another reason to run clients there).
#
# A machine that cannot hold the session (no sway, no namespaces, a session that
# does not come up) makes the script exit 77: CTest reports it skipped.

WL_LIB=${BASH_SOURCE[0]}
WL_USER_ID=65534  # nobody: the compositor's user when the script runs as root
WL_CURSOR_THEME=e2e-invisible

if ! declare -F fail >/dev/null; then
  fail() { echo "FAIL: $*" >&2; exit 1; }
fi
if ! declare -F skip >/dev/null; then
  skip() { echo "SKIP: $*" >&2; exit 77; }
fi
if ! declare -F expect_eq >/dev/null; then
  expect_eq() {
    if [[ "$2" != "$3" ]]; then fail "$1: expected '$2', got '$3'"; fi
    echo "ok: $1 = '$3'"
  }
fi

# ---------------------------------------------------------------------------
# Inside the namespaces: the session's first process (PID 1 there).
_wl_session_main() {
  set -euo pipefail
  local state=$1 user=$2 host
  # A /tmp of our own. The outer one stays open here, as /proc/1/fd/N (this
  # is PID 1), for mounting its folders into ours: the session folder now, any
  # other with wl_share. (mount -c: a canonical path would lead into ours.)
  exec {host}</tmp
  echo "/proc/1/fd/$host" >"$state/host-tmp"
  mount -t tmpfs -o mode=1777 wltmp /tmp
  if [[ "$state" == /tmp/* ]]; then
    mkdir -p "$state"
    mount -c --bind "/proc/1/fd/$host/${state#/tmp/}" "$state"
  fi

  local run="$state/run" swayrun="$state/run-sway"
  local -a as_user=()
  if [[ $(id -u) -eq 0 && -n "$user" ]]; then
    chown "$user:$user" "$swayrun" "$state/home"
    as_user=(setpriv --reuid="$user" --regid="$user" --clear-groups --inh-caps=-all)
  else
    # Unprivileged: we are root only in our own user namespace; a nested one
    # maps us back to our own user for the compositor.
    as_user=(unshare --user --map-user="$WL_OUTER_UID" --map-group="$WL_OUTER_GID")
  fi
  export XDG_RUNTIME_DIR=$run
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$run/bus"
  export WAYLAND_DISPLAY="$swayrun/wayland-1"
  export XDG_CURRENT_DESKTOP=sway XDG_SESSION_TYPE=wayland SWAYSOCK="$swayrun/ipc.sock"
  export NO_AT_BRIDGE=1 GTK_A11Y=none
  unset DISPLAY XAUTHORITY

  dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" >"$state/dbus.log" 2>&1 &
  "${as_user[@]}" env -i PATH="$PATH" HOME="$state/home" XDG_RUNTIME_DIR="$swayrun" SWAYSOCK="$SWAYSOCK" \
    XCURSOR_PATH="$state/icons" XCURSOR_THEME="$WL_CURSOR_THEME" XCURSOR_SIZE=24 \
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 WLR_HEADLESS_OUTPUTS="$WL_OUTPUT_COUNT" \
    sway -c "$state/sway.config" >"$state/sway.log" 2>&1 &
  local _ end=$((SECONDS + 30))
  until [[ -S "$run/bus" ]] || ((SECONDS > end)); do sleep 0.01; done
  pipewire >"$state/pipewire.log" 2>&1 &
  until [[ -S "$WAYLAND_DISPLAY" && -S "$SWAYSOCK" && -S "$run/bus" && -S "$run/pipewire-0" && -s "$swayrun/display" ]] ||
    ((SECONDS > end)); do
    sleep 0.01
  done
  [[ -s "$swayrun/display" ]] || { echo "session: sway did not come up" >&2; exit 1; }
  export DISPLAY=$(cat "$swayrun/display")
  echo "$DISPLAY" >"$state/display"
  # Xwayland belongs to the compositor's user: let root's clients in.
  until "${as_user[@]}" env -i DISPLAY="$DISPLAY" xhost +si:localuser:root >/dev/null 2>&1 || ((SECONDS > end)); do
    sleep 0.01
  done
  xdpyinfo >/dev/null 2>&1 || { echo "session: Xwayland does not answer on $DISPLAY" >&2; exit 1; }
  dbus-update-activation-environment WAYLAND_DISPLAY DISPLAY XDG_RUNTIME_DIR XDG_CURRENT_DESKTOP \
    XDG_SESSION_TYPE SWAYSOCK NO_AT_BRIDGE GTK_A11Y
  : >"$state/ready"
  # PID 1 of the namespace: when it ends, the kernel ends every other process.
  trap 'exit 0' TERM INT HUP
  while :; do
    sleep 3600 &
    wait $! || true
  done
}

if [[ "${1:-}" == __session && "${BASH_SOURCE[0]}" == "$0" ]]; then
  _wl_session_main "$2" "${3:-}"
  exit 0
fi

# ---------------------------------------------------------------------------
# Outside: the test script's side.

# _wl_parse_outputs SPECS: sets WL_OUTPUT_NAMES, _W, _H, _X, _Y, _S (arrays).
_wl_parse_outputs() {
  local output i=0 re='^([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+)@([0-9]+(\.[0-9]+)?)$'
  WL_OUTPUT_NAMES=() WL_OUTPUT_W=() WL_OUTPUT_H=() WL_OUTPUT_X=() WL_OUTPUT_Y=() WL_OUTPUT_S=()
  for output in ${1//,/ }; do
    [[ "$output" =~ $re ]] || fail "wl_start: bad output '$output' (want WxH+X+Y@SCALE)"
    i=$((i + 1))
    WL_OUTPUT_NAMES+=("HEADLESS-$i")
    WL_OUTPUT_W+=("${BASH_REMATCH[1]}") WL_OUTPUT_H+=("${BASH_REMATCH[2]}")
    WL_OUTPUT_X+=("${BASH_REMATCH[3]}") WL_OUTPUT_Y+=("${BASH_REMATCH[4]}")
    WL_OUTPUT_S+=("${BASH_REMATCH[5]}")
  done
  WL_OUTPUT_COUNT=$i
  # The wallpaper tells outputs apart by blue 16·I, below the stripes' 128.
  ((i <= 7)) || fail "wl_start: at most 7 outputs"
}

# wl_stripe NAME DX DY: the wallpaper's colour (RRGGBB) at device pixel DX,DY of
# output NAME (HEADLESS-I). The wallpaper is a 256×256 tile laid from the
# output's top left, one image pixel to one device pixel: red is DX mod 256,
# green DY mod 256, blue 16·I, plus 128 on odd columns (one-pixel stripes).
wl_stripe() {
  local i=${1#HEADLESS-}
  printf '%02X%02X%02X\n' $(($2 % 256)) $(($3 % 256)) $((16 * i + 128 * ($2 % 2)))
}

_wl_wallpaper() {
  local i=$1 file=$2
  awk -v b="$((16 * i))" 'BEGIN {
    print "P3\n256 256\n255"
    for (y = 0; y < 256; y++) {
      line = ""
      for (x = 0; x < 256; x++) line = line x " " y " " (b + 128 * (x % 2)) " "
      print line
    } }' | convert ppm:- "$file"
}

# A cursor theme whose cursors are one transparent pixel (an Xcursor file), under
# the names programs ask for; a name it lacks shows nothing either.
_wl_cursor_theme() {
  local dir="$1/$WL_CURSOR_THEME/cursors" name
  mkdir -p "$dir"
  # Header (magic, size, version, one table entry), the entry (image, nominal
  # size 24, at byte 28), the image (36-byte header: 1x1, hot spot 0,0) and its
  # one ARGB pixel, all little-endian.
  printf 'Xcur\x10\0\0\0\0\0\1\0\1\0\0\0''\2\0\xfd\xff\x18\0\0\0\x1c\0\0\0''\x24\0\0\0\2\0\xfd\xff\x18\0\0\0\1\0\0\0''\1\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0''\0\0\0\0' >"$dir/default"
  for name in left_ptr arrow top_left_arrow pointer hand1 hand2 pointing_hand crosshair cross tcross text xterm ibeam \
    wait watch progress left_ptr_watch half-busy not-allowed forbidden move fleur all-scroll grab grabbing openhand \
    closedhand size_all size_hor size_ver size_bdiag size_fdiag sb_h_double_arrow sb_v_double_arrow ew-resize \
    ns-resize nesw-resize nwse-resize col-resize row-resize split_h split_v h_double_arrow v_double_arrow \
    top_side bottom_side left_side right_side top_left_corner top_right_corner bottom_left_corner \
    bottom_right_corner whats_this help question_arrow copy dnd-copy dnd-move dnd-link dnd-none link \
    alias context-menu cell vertical-text zoom-in zoom-out; do
    ln -sf default "$dir/$name"
  done
}

_wl_write_config() {
  local wallpaper=$1 k name
  {
    echo "# Written by tests/e2e/wayland.sh"
    echo "xwayland force"
    echo "default_border none"
    echo "default_floating_border none"
    echo "focus_follows_mouse no"
    echo "mouse_warping none"
    # Headless outputs draw the pointer into the picture that screen copies
    # read: a cursor theme with nothing to show keeps known pixels everywhere.
    echo "seat * xcursor_theme $WL_CURSOR_THEME 24"
    for k in "${!WL_OUTPUT_NAMES[@]}"; do
      name=${WL_OUTPUT_NAMES[$k]}
      echo "output $name resolution ${WL_OUTPUT_W[$k]}x${WL_OUTPUT_H[$k]} position ${WL_OUTPUT_X[$k]} ${WL_OUTPUT_Y[$k]} scale ${WL_OUTPUT_S[$k]}"
      if [[ -n "$wallpaper" ]]; then
        echo "output $name bg $WL_STATE/wallpaper-$((k + 1)).png tile"
      else
        echo "output $name bg #000000 solid_color"
      fi
    done
    # Xwayland's display, for the session to read (the compositor's user may
    # write only its own runtime folder).
    echo "exec sh -c 'echo \"\$DISPLAY\" > $WL_STATE/run-sway/display.new && mv $WL_STATE/run-sway/display.new $WL_STATE/run-sway/display'"
  } >"$WL_STATE/sway.config"
}

# The layout's bounding box (X,Y,W,H, logical), from the outputs as given.
_wl_layout_box() {
  local k x0="" y0="" x1="" y1="" lw lh
  WL_OUTPUT_LW=() WL_OUTPUT_LH=()
  for k in "${!WL_OUTPUT_NAMES[@]}"; do
    # sway cuts a scaled output's logical size down to whole pixels.
    lw=$(awk -v w="${WL_OUTPUT_W[$k]}" -v s="${WL_OUTPUT_S[$k]}" 'BEGIN { printf "%d", w / s }')
    lh=$(awk -v h="${WL_OUTPUT_H[$k]}" -v s="${WL_OUTPUT_S[$k]}" 'BEGIN { printf "%d", h / s }')
    WL_OUTPUT_LW[$k]=$lw WL_OUTPUT_LH[$k]=$lh
    if [[ -z "$x0" ]] || ((WL_OUTPUT_X[k] < x0)); then x0=${WL_OUTPUT_X[$k]}; fi
    if [[ -z "$y0" ]] || ((WL_OUTPUT_Y[k] < y0)); then y0=${WL_OUTPUT_Y[$k]}; fi
    if [[ -z "$x1" ]] || ((WL_OUTPUT_X[k] + lw > x1)); then x1=$((WL_OUTPUT_X[k] + lw)); fi
    if [[ -z "$y1" ]] || ((WL_OUTPUT_Y[k] + lh > y1)); then y1=$((WL_OUTPUT_Y[k] + lh)); fi
  done
  WL_LAYOUT="$x0,$y0,$((x1 - x0)),$((y1 - y0))"
}

_wl_dump_logs() {
  local f
  for f in session sway dbus pipewire vpointer; do
    [[ -s "$WL_STATE/$f.log" ]] || continue
    echo "--- $f.log (last lines)" >&2
    tail -n 25 "$WL_STATE/$f.log" >&2
  done
}

# Ending the session with the script. With lib.sh, through its at_exit list
# (after the script's programs are ended); without it, through an EXIT trap that
# first runs whatever trap was there before. lib.sh sourced after wl_start
# replaces that trap: every wl_ call checks and registers again.
_wl_on_exit() {
  local rc=$?
  [[ -n "${_WL_PREV_TRAP:-}" ]] && eval "$_WL_PREV_TRAP"
  _wl_exit_stop $rc
  return $rc
}
_wl_exit_stop() {
  [[ ${1:-0} -ne 0 && ${1:-0} -ne 77 && -n "${WL_STATE:-}" && -d "$WL_STATE" ]] && _wl_dump_logs
  wl_stop
}
_wl_ensure_trap() {
  local current
  if declare -F at_exit >/dev/null && declare -p E2E_AT_EXIT >/dev/null 2>&1; then
    [[ " ${E2E_AT_EXIT[*]} " == *" _wl_exit_stop "* ]] && return 0
    at_exit _wl_exit_stop
    return 0
  fi
  current=$(trap -p EXIT)
  [[ "$current" == *_wl_on_exit* ]] && return 0
  _WL_PREV_TRAP=""
  if [[ -n "$current" ]]; then
    current=${current#trap -- \'}
    _WL_PREV_TRAP=${current%\' EXIT}
  fi
  trap _wl_on_exit EXIT
  [[ -n "$(trap -p TERM)" ]] || trap 'exit 143' TERM HUP
  [[ -n "$(trap -p INT)" ]] || trap 'exit 130' INT
}

wl_start() {
  local specs="1280x1024+0+0@1,1024x768+1280+0@2" wallpaper=1 p k
  while [[ $# -gt 0 ]]; do
    case "$1" in
    --outputs) specs=$2; shift ;;
    --no-wallpaper) wallpaper="" ;;
    *) fail "wl_start: unknown option $1" ;;
    esac
    shift
  done
  [[ "$BASH_SUBSHELL" -eq 0 ]] || fail "wl_start: call it in the script's own shell, not in a subshell"
  for p in sway swaybg Xwayland swaymsg grim wl-paste wl-copy wtype dbus-daemon \
    dbus-update-activation-environment pipewire xhost xdpyinfo xclip jq convert unshare nsenter setpriv pgrep; do
    command -v "$p" >/dev/null || skip "no $p on this machine (scripts/deps.sh installs it)"
  done
  WL_VPOINTER=${WL_VPOINTER:-${BIN_DIR:-}/wayland_vpointer}
  [[ -x "$WL_VPOINTER" ]] || skip "wayland_vpointer is not built (no wayland-client development files)"
  _wl_parse_outputs "$specs"
  [[ $WL_OUTPUT_COUNT -ge 1 ]] || fail "wl_start: no outputs"

  # Folders of sessions whose scripts were killed (SIGKILL leaves them behind;
  # the sessions themselves are gone with their scripts).
  local old
  for old in /tmp/e2e-wayland.*; do
    [[ -f "$old/owner" ]] || continue
    kill -0 "$(cat "$old/owner")" 2>/dev/null || rm -rf "$old"
  done
  WL_STATE=$(mktemp -d /tmp/e2e-wayland.XXXXXX)
  chmod 755 "$WL_STATE"
  echo $$ >"$WL_STATE/owner"
  mkdir -p "$WL_STATE/run" "$WL_STATE/run-sway" "$WL_STATE/home"
  chmod 700 "$WL_STATE/run" "$WL_STATE/run-sway"
  _wl_ensure_trap
  if [[ -n "$wallpaper" ]]; then
    for k in "${!WL_OUTPUT_NAMES[@]}"; do _wl_wallpaper $((k + 1)) "$WL_STATE/wallpaper-$((k + 1)).png"; done
  fi
  _wl_cursor_theme "$WL_STATE/icons"
  _wl_write_config "$wallpaper"
  _wl_layout_box

  local -a ns=(--mount --pid --fork --kill-child --mount-proc --propagation private)
  local user=""
  if [[ $(id -u) -eq 0 ]]; then
    user=$WL_USER_ID
    WL_NSENTER=(nsenter)
  else
    # Not root: a user namespace of our own, where we are root.
    ns=(--user --map-root-user "${ns[@]}")
    WL_NSENTER=(nsenter -U --preserve-credentials)
  fi
  unshare "${ns[@]}" true 2>/dev/null || skip "cannot make mount and PID namespaces here"
  # setpriv's parent-death signal: the session's unshare dies with this shell,
  # and takes its namespace's PID 1 (and so everything) along.
  WL_OUTER_UID=$(id -u) WL_OUTER_GID=$(id -g) WL_OUTPUT_COUNT=$WL_OUTPUT_COUNT \
    setpriv --pdeathsig KILL unshare "${ns[@]}" bash "$WL_LIB" __session "$WL_STATE" "$user" \
    >"$WL_STATE/session.log" 2>&1 </dev/null &
  WL_UNSHARE_PID=$!
  # A session that gives up (sway or Xwayland cannot start here) ends by itself
  # within its own 30 s; one still starting after 40 s is a fault.
  local end=$((SECONDS + 40))
  until [[ -e "$WL_STATE/ready" ]] || ! kill -0 "$WL_UNSHARE_PID" 2>/dev/null || ((SECONDS > end)); do
    sleep 0.01
  done
  if [[ ! -e "$WL_STATE/ready" ]]; then
    _wl_dump_logs
    if kill -0 "$WL_UNSHARE_PID" 2>/dev/null; then
      wl_stop
      fail "the Wayland session did not come up in 40 s"
    fi
    wl_stop
    skip "the Wayland session did not come up"
  fi
  WL_PID1=$(pgrep -P "$WL_UNSHARE_PID" | head -n1)
  [[ -n "$WL_PID1" ]] || fail "wl_start: no session process"
  WL_DISPLAY=$(cat "$WL_STATE/display")
  WL_ENV=(
    XDG_RUNTIME_DIR="$WL_STATE/run"
    WAYLAND_DISPLAY="$WL_STATE/run-sway/wayland-1"
    DISPLAY="$WL_DISPLAY"
    DBUS_SESSION_BUS_ADDRESS="unix:path=$WL_STATE/run/bus"
    XDG_CURRENT_DESKTOP=sway
    XDG_SESSION_TYPE=wayland
    SWAYSOCK="$WL_STATE/run-sway/ipc.sock"
    XCURSOR_PATH="$WL_STATE/icons"
    XCURSOR_THEME="$WL_CURSOR_THEME"
    XCURSOR_SIZE=24
  )
  WL_SHARED=()
  [[ -n "${E2E_TMP:-}" ]] && wl_share "$E2E_TMP"
  # The programs and scripts under test, where the checkout or the build lies
  # under /tmp (a clone made there, as CI may): the session's /tmp is its own.
  local d
  for d in "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)" "${BIN_DIR:+$(dirname "$BIN_DIR")}"; do
    if [[ -n "$d" && -d "$d" ]]; then wl_share "$d"; fi
  done

  # One virtual pointer for the whole session, fed line by line.
  mkfifo "$WL_STATE/vpointer.in" "$WL_STATE/vpointer.out"
  _wl_command "$WL_VPOINTER" --layout "$WL_LAYOUT" --stdin
  "${_WL_CMD[@]}" <"$WL_STATE/vpointer.in" >"$WL_STATE/vpointer.out" 2>"$WL_STATE/vpointer.log" &
  WL_VPOINTER_PID=$!
  exec {WL_PTR_W}>"$WL_STATE/vpointer.in" {WL_PTR_R}<"$WL_STATE/vpointer.out"
  echo "Wayland session ready: ${WL_OUTPUT_NAMES[*]} (layout $WL_LAYOUT), Xwayland $WL_DISPLAY, in $WL_STATE"
}

wl_stop() {
  [[ -n "${WL_UNSHARE_PID:-}" ]] || return 0
  if [[ -n "${WL_PTR_W:-}" ]]; then
    exec {WL_PTR_W}>&- {WL_PTR_R}<&-
    WL_PTR_W="" WL_PTR_R=""
  fi
  # When the namespace's PID 1 ends, the kernel ends every other process in it;
  # unshare then returns. (unshare itself outlives SIGTERM.)
  if [[ -n "${WL_PID1:-}" ]]; then
    kill -KILL "$WL_PID1" 2>/dev/null || true
  else
    kill -KILL "$WL_UNSHARE_PID" 2>/dev/null || true
  fi
  wait "$WL_UNSHARE_PID" 2>/dev/null || true
  WL_UNSHARE_PID="" WL_PID1=""
  if [[ -n "${WL_STATE:-}" && -z "${WL_KEEP:-}" ]]; then
    rm -rf "$WL_STATE"
  fi
}

# wl_share DIR: makes a folder under /tmp seen inside the session at its path.
wl_share() {
  local dir
  dir=$(realpath "$1")
  [[ "$dir" == /tmp/* ]] || return 0
  [[ " ${WL_SHARED[*]} " == *" $dir "* ]] && return 0
  "${WL_NSENTER[@]}" -t "$WL_PID1" -m -- sh -c 'mkdir -p "$2" && mount -c --bind "$1/${2#/tmp/}" "$2"' sh "$(cat "$WL_STATE/host-tmp")" "$dir" ||
    fail "wl_share: cannot share $dir"
  WL_SHARED+=("$dir")
}

# _wl_command CMD...: sets _WL_CMD to the command line that runs CMD in the
# session's namespaces with its environment. The program gets SIGTERM when its
# nsenter ends, so killing nsenter's PID ends the program; nsenter ends with the
# program's status.
_wl_command() {
  [[ -n "${WL_PID1:-}" ]] || fail "no Wayland session (wl_start first)"
  _WL_CMD=("${WL_NSENTER[@]}" -t "$WL_PID1" -m -p -- setpriv --pdeathsig TERM env -u XAUTHORITY "${WL_ENV[@]}" "$@")
}
_wl_enter() {
  _wl_command "$@"
  "${_WL_CMD[@]}"
}

_wl_prepare() {
  _wl_ensure_trap
  [[ -n "${E2E_TMP:-}" ]] && wl_share "$E2E_TMP"
  return 0
}

wl_run() { _wl_prepare; _wl_enter QT_QPA_PLATFORM=wayland "$@"; }
wl_run_x() { _wl_prepare; _wl_enter QT_QPA_PLATFORM=xcb "$@"; }

_wl_spawn() {
  local platform=$1 name arg
  shift
  _wl_prepare
  for arg in "$@"; do
    [[ "$arg" == *=* && -z "${name:-}" ]] && continue
    name=$(basename "$arg")
    break
  done
  WL_LAST_LOG="$WL_STATE/$name.$RANDOM.log"
  _wl_command QT_QPA_PLATFORM="$platform" "$@"
  "${_WL_CMD[@]}" >"$WL_LAST_LOG" 2>&1 </dev/null &
  WL_LAST_PID=$!
  E2E_LAST_PID=$WL_LAST_PID
  if declare -p E2E_PIDS >/dev/null 2>&1; then E2E_PIDS+=("$WL_LAST_PID"); fi
}
wl_spawn() { _wl_spawn wayland "$@"; }
wl_spawn_x() { _wl_spawn xcb "$@"; }

wl_swaymsg() { _wl_prepare; _wl_enter swaymsg "$@"; }

# wl_pointer CMD...: one command line for the session's virtual pointer.
wl_pointer() {
  local reply=""
  _wl_ensure_trap
  echo "$*" >&"$WL_PTR_W"
  read -r -t 10 reply <&"$WL_PTR_R" || true
  [[ "$reply" == ok ]] || fail "pointer '$*': ${reply:-no answer}"
}
wl_move() { wl_pointer move "$1" "$2"; }
wl_press() { wl_pointer press "${1:-left}"; }
wl_release() { wl_pointer release "${1:-left}"; }
wl_click() { wl_pointer move "$1" "$2" click "${3:-left}"; }
wl_scroll() { wl_pointer scroll "$1"; }
# wl_key ARGS: wtype's arguments: text to type, -k KEY, -M MOD / -m MOD, -P/-p KEY.
# A pause first: Xwayland drops keys that come before it has taken the new
# keyboard's keymap (0.1 s was too short on a loaded machine).
wl_key() { _wl_prepare; _wl_enter wtype -s 400 "$@"; }
# wl_xkey KEY...: keys for a program running through Xwayland, as xdotool names
# them (Right, shift+Right), sent through XTEST on Xwayland's display: the new
# keyboard each wtype call makes loses keys on their way to X clients.
wl_xkey() { _wl_prepare; _wl_enter xdotool key "$@"; }

wl_paste() { _wl_prepare; _wl_enter wl-paste --no-newline 2>/dev/null || true; }
wl_xpaste() { _wl_prepare; _wl_enter xclip -selection clipboard -o 2>/dev/null || true; }
# wl_copy TEXT: wl-copy keeps serving the text in the background.
wl_copy() { _wl_prepare; _wl_enter wl-copy -- "$1"; }

# wl_grim FILE [ARGS]: a screenshot through the screen-copy protocol. FILE must be
# in a folder the session sees (WL_STATE, E2E_TMP, shared ones).
wl_grim() {
  local file=$1
  shift
  _wl_prepare
  _wl_enter grim "$@" "$file"
}

# wl_image_pixel FILE X Y: a pixel of an image file as RRGGBB.
wl_image_pixel() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | head -n1 | tr 'a-f' 'A-F'
}

# wl_output_pixel NAME DX DY: device pixel DX,DY of output NAME, read now.
wl_output_pixel() {
  local shot="$WL_STATE/pixel.png"
  wl_grim "$shot" -o "$1" || fail "grim could not read $1"
  wl_image_pixel "$shot" "$2" "$3"
}

# wl_output_at X Y: sets WL_AT_NAME, WL_AT_DX, WL_AT_DY: the output under layout
# point X,Y and the device pixel there.
wl_output_at() {
  local k
  for k in "${!WL_OUTPUT_NAMES[@]}"; do
    # Inside the output's logical box (as sway lays it), then to device pixels.
    read -r WL_AT_DX WL_AT_DY < <(awk -v x="$1" -v y="$2" -v ox="${WL_OUTPUT_X[$k]}" -v oy="${WL_OUTPUT_Y[$k]}" \
      -v s="${WL_OUTPUT_S[$k]}" -v lw="${WL_OUTPUT_LW[$k]}" -v lh="${WL_OUTPUT_LH[$k]}" 'BEGIN {
        if (x >= ox && y >= oy && x < ox + lw && y < oy + lh) printf "%d %d\n", int((x - ox) * s), int((y - oy) * s)
      }')
    if [[ -n "$WL_AT_DX" ]]; then
      WL_AT_NAME=${WL_OUTPUT_NAMES[$k]}
      return 0
    fi
  done
  return 1
}

# wl_layout_pixel X Y: the device pixel under layout point X,Y.
wl_layout_pixel() {
  wl_output_at "$1" "$2" || fail "no output at $1,$2"
  wl_output_pixel "$WL_AT_NAME" "$WL_AT_DX" "$WL_AT_DY"
}

# wl_wait_window NAME [TIMEOUT_S]: waits for a visible window titled NAME (or of
# app id / X11 class NAME); sets WL_WINDOW_ID (sway's id of it) and WX WY WW WH.
wl_wait_window() {
  local name=$1 t=${2:-20} json
  _wl_prepare
  for _ in $(seq $((t * 20))); do
    json=$(_wl_enter swaymsg -r -t get_tree 2>/dev/null | jq -c --arg n "$name" '
      [recurse(.nodes[]?, .floating_nodes[]?)
       | select(.pid != null and .visible == true
                and (.name == $n or .app_id == $n or .window_properties.class? == $n))][0] // empty') || true
    if [[ -n "$json" ]]; then
      read -r WX WY WW WH < <(jq -r '"\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.window_rect.width) \(.window_rect.height)"' <<<"$json")
      WL_WINDOW_ID=$(jq -r .id <<<"$json")
      return 0
    fi
    sleep 0.05
  done
  fail "window '$name' did not appear"
}

# wl_portal_shot FILE: a screenshot through the desktop portal (Screenshot,
# interactive=false), copied from where the portal put it (the session's own
# /tmp) to FILE; WL_PORTAL_URI is the URI the portal answered.
wl_portal_shot() {
  local out tool=${WL_PORTAL_SHOT:-${BIN_DIR:-}/wayland_portal_shot}
  [[ -x "$tool" ]] || skip "wayland_portal_shot is not built (no Qt D-Bus)"
  out=$(wl_run "$tool") || fail "portal screenshot: ${out:-no answer}"
  WL_PORTAL_URI=${out#response 0 }
  wl_run cp "${WL_PORTAL_URI#file://}" "$1" || fail "portal screenshot: cannot read $WL_PORTAL_URI"
}

# wl_expect_line FILE LINE [TIMEOUT_S]: waits until FILE (a client's output) has
# the line LINE; fails showing what it has.
wl_expect_line() {
  local file=$1 line=$2 t=${3:-15}
  for _ in $(seq $((t * 20))); do
    if grep -qxF -- "$line" "$file" 2>/dev/null; then
      echo "ok: '$line'"
      return 0
    fi
    sleep 0.05
  done
  echo "--- $file:" >&2
  tail -n 20 "$file" >&2
  fail "no line '$line' in $(basename "$file")"
}
