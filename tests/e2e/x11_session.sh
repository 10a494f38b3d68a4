# Shared by the end-to-end tests under X11 (sourced, not run): a scratch
# folder cleaned up on exit, a virtual X server on a display of its own,
# and waits that follow X events instead of sleeping.
#
# The sourcing script sets nothing beforehand; it gets $work, `background`
# (pids killed on exit), fail, hex_of, wait_exit, start_xvfb, watch, wait_line,
# watch_root, window_listed, activate, window_named, property_of,
# start_openbox, start_user_session and start_accessible_session.

work=$(mktemp -d)
chmod 755 "$work"
# Under LeakSanitizer, leaks of the system libraries behind the platform
# plugins are not the program's. The list is copied where an unprivileged
# user can read it.
cp "$(dirname "${BASH_SOURCE[0]}")/lsan.supp" "$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
background=()
cleanup() {
  local pid process
  for pid in "${background[@]}"; do kill "$pid" 2>/dev/null || true; done
  # Daemons a session started on their own (mozc's server, wl-copy) are
  # known by the session's home, which lies in $work.
  for process in /proc/[0-9]*; do
    grep -qzxF "HOME=$work/home" "$process/environ" 2>/dev/null && kill "${process#/proc/}" 2>/dev/null
  done
  # An X server that is still shutting down would remove the lock and the
  # socket of the next server given its display number.
  [ -z "${xvfb_pid:-}" ] || wait "$xvfb_pid" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true # a test may have made a folder read-only
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/sorane.log" ] && sed 's/^/  sorane: /' "$work/sorane.log" >&2
  exit 1
}

hex_of() { od -An -tx1 | tr -d ' \n'; }

# wait_exit PID SECONDS: waits for the background program PID to end,
# ending it after SECONDS, and leaves its exit status in $exit_status.
# The watchdog writes nowhere, so no pipe of the caller stays open after it.
wait_exit() {
  local watchdog
  { sleep "$2" && kill "$1"; } >/dev/null 2>&1 </dev/null &
  watchdog=$!
  exit_status=0
  wait "$1" || exit_status=$?
  kill "$watchdog" 2>/dev/null || true
}

# Starts Xvfb on a display number it picks itself and exports DISPLAY.
start_xvfb() {
  mkfifo "$work/displayfd"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  background+=("$xvfb_pid")
  local number
  read -r -t 20 number <"$work/displayfd" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$number"
}

# watch NAME SECONDS COMMAND...: runs COMMAND (for at most SECONDS) with its
# output kept for wait_line NAME. Start it before the action it watches for.
watch() {
  local name=$1 seconds=$2
  shift 2
  local fd
  exec {fd}< <(exec timeout "$seconds" "$@" 2>/dev/null)
  printf -v "watch_$name" '%s' "$fd"
}

# wait_line NAME REGEX: the first line of the watch NAME that matches REGEX
# (extended), printed; fails when the watch ended without one.
wait_line() {
  local fd_var="watch_$1"
  grep -m 1 -E -- "$2" <&"${!fd_var}"
}

# The value part of one property of a window: `property_of WIN _NET_WM_NAME`.
property_of() { xprop -id "$1" "$2" 2>/dev/null | sed -n 's/^[^=]*= //p'; }

# window_listed SECONDS CAPTION: the id of the first window the window
# manager manages whose caption is CAPTION.
window_listed() {
  local seconds=$1 caption=$2 line id
  watch clients "$seconds" xprop -spy -root _NET_CLIENT_LIST
  while IFS= read -r line <&"$watch_clients"; do
    for id in $(grep -o '0x[0-9a-f]*' <<<"$line"); do
      [ "$(property_of "$id" _NET_WM_NAME)" = "\"$caption\"" ] && {
        echo "$id"
        return 0
      }
    done
  done
  return 1
}

# activate WIN: asks the window manager to activate WIN, as a click on its
# task-bar button does (restoring it when minimised), and waits until it is
# the active window.
activate() {
  watch active 10 xprop -spy -root _NET_ACTIVE_WINDOW
  xdotool windowactivate "$1"
  wait_line active "# $1\$" >/dev/null
}

# window_named SECONDS CAPTION: the id of a window CAPTION, once it is
# managed and active.
window_named() {
  local id
  id=$(window_listed "$1" "$2") && activate "$id" && echo "$id"
}

# watch_root NAME SECONDS: watches the root window for property changes and
# newly mapped windows (menus included); ready once it returns. Unlike
# xprop -spy it also sees properties whose names do not exist yet.
watch_root() {
  local fd_var="watch_$1" line attempt status start fd
  for start in 1 2 3; do
    exec {fd}< <(exec timeout "$2" xev -root -event substructure -event property 2>"$work/xev.err")
    printf -v "$fd_var" '%s' "$fd"
    # xev says nothing when it starts: ping it until a ping comes through.
    for attempt in $(seq 40); do
      xprop -root -f _SORANE_E2E_READY 32c -set _SORANE_E2E_READY "$attempt"
      while true; do
        status=0
        IFS= read -r -t 0.5 line <&"${!fd_var}" || status=$?
        # A line cut short by the time-out counts as well.
        [[ $line == *_SORANE_E2E_READY* ]] && return 0
        [ "$status" = 0 ] || break
      done
      [ "$status" -gt 128 ] || break # xev ended: start it again
    done
  done
  fail "the event watch did not start (DISPLAY=$DISPLAY: $(xdpyinfo 2>&1 | head -n 1); xev: $(cat "$work/xev.err"))"
}

# start_openbox: the window manager on the display, up once it has claimed
# the screen.
start_openbox() {
  watch_root wm 20
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  background+=($!)
  wait_line wm '_NET_SUPPORTING_WM_CHECK' >/dev/null || fail "openbox did not start"
}

# start_user_session [NAME=VALUE ...]: a desktop session of an unprivileged
# user (nobody when run as root) with a home of its own in $work/home (kept
# if it is there already) and a D-Bus session, the arguments added to its
# environment. Sets `run`, the command prefix that runs a command in that
# session.
start_user_session() {
  local as_user=() session bus
  [ "$(id -u)" = 0 ] && as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  mkdir -p "$work/home"
  chmod 700 "$work/home"
  [ "$(id -u)" = 0 ] && chown -R nobody "$work/home"
  session=(env -i PATH="$PATH" LANG=C.UTF-8 HOME="$work/home" XDG_RUNTIME_DIR="$work/home"
    DISPLAY="$DISPLAY" "$@"
    ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"}
    ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"}
    ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"})
  mkfifo "$work/bus"
  chmod 666 "$work/bus"
  "${as_user[@]}" "${session[@]}" dbus-daemon --session --nofork --print-address=3 3>"$work/bus" \
    >"$work/dbus.log" 2>&1 &
  background+=($!)
  read -r -t 20 bus <"$work/bus" || fail "no D-Bus session"
  run=("${as_user[@]}" "${session[@]}" DBUS_SESSION_BUS_ADDRESS="$bus")
}

# start_accessible_session: start_user_session with the accessibility bus
# screen readers use (at-spi2-core). Qt is told a screen reader runs, so it
# answers on that bus.
start_accessible_session() {
  start_user_session QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  "${run[@]}" /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
  background+=($!)
  "${run[@]}" timeout 20 gdbus wait --session org.a11y.Bus ||
    fail "the accessibility bus did not start: $(cat "$work/atspi.log")"
}
