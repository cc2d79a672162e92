# Sourced by the end-to-end tests and the benchmarks: one X server of our own.
#
# xvfb_start LOGDIR [WIDTHxHEIGHT]: starts Xvfb, with a 1024x768 screen unless
# another size is given, on a display number with no lock file and
# polls it until it answers; a server that never does is replaced by one on
# another number. -noreset keeps it from restarting whenever its last client
# leaves, which would drop the next program's connection and leave SDL without
# a window. On success exports DISPLAY and sets XVFB_PID; returns 1 otherwise.
xvfb_start() {
  local logdir=$1 screen=${2:-1024x768} attempt n i
  for attempt in 1 2 3 4 5 6 7 8; do
    n=$((100 + RANDOM % 800))
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${screen}x24" -nolisten tcp -noreset >"$logdir/xvfb-$n.log" 2>&1 &
    XVFB_PID=$!
    for i in $(seq 60); do
      if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.05
    done
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
  done
  return 1
}
