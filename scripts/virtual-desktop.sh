# Sourced by the scripts that measure the program on a virtual desktop of
# their own (bench.sh, count-round-trips.sh).
#
#   start_virtual_desktop RUNTIME_DIR [openbox|xfwm4]
#
# Starts Xvfb (1280 x 1024) and the window manager, adds their process ids to
# the caller's array `started` (which the caller ends on exit), exports
# DISPLAY, QT_QPA_PLATFORM and XDG_RUNTIME_DIR and sets `display` to the
# display's number.

# xfwm4 reads its settings over a session bus: one of its own, ended with the
# desktop, and without the accessibility bus, which would outlive it.
start_xfwm4() {
  local address
  address=$(mktemp)
  dbus-daemon --session --nofork --print-address=3 3>"$address" 2>/dev/null &
  started+=("$!")
  for _ in $(seq 50); do
    [ -s "$address" ] && break
    sleep 0.1
  done
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address") NO_AT_BRIDGE=1 xfwm4 --compositor=off >/dev/null 2>&1 &
  started+=("$!")
  rm -f "$address"
}

start_virtual_desktop() {
  local runtime=$1 wm=${2:-openbox} display_file
  # Xvfb writes its display number once it takes connections; -noreset keeps
  # it from resetting when a first short-lived client leaves, which would drop
  # the window manager's connection.
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
  started+=("$!")
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  display=$(cat "$display_file")
  rm -f "$display_file"
  export DISPLAY=:$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  case $wm in
    openbox) openbox >/dev/null 2>&1 & started+=("$!") ;;
    xfwm4) start_xfwm4 ;;
    *) echo "unknown window manager $wm" >&2; return 2 ;;
  esac
  # Started once the window manager announces itself and holds the input
  # focus (the X server's PointerRoot, 1, before); a root property change then
  # moves its clock past that focus change, as the desktop tests' fixture does.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
      [ "$(xdotool getwindowfocus -f 2>/dev/null || echo 0)" -gt 1 ] && break
    sleep 0.1
  done
  xprop -root -f _SETUP_BENCH_DESKTOP 8s -set _SETUP_BENCH_DESKTOP started
}
