#!/usr/bin/env bash
# Starting the program a second time with the same configuration folder hands over
# to the running copy and ends with exit code 0; the running copy carries on, also
# when the second start has another runtime folder (XDG_RUNTIME_DIR).
# Another configuration folder is another user's program and runs beside it.
set -u
exe="$1"
work="$(mktemp -d /tmp/i18-single-XXXXXX)"
first=""
cleanup() { [ -n "$first" ] && kill -9 "$first" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/run" NURALIN_CONFIG_DIR="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" "$work/run2" && chmod 700 "$XDG_RUNTIME_DIR" "$work/run2"
socket="$NURALIN_CONFIG_DIR/instance.socket"

"$exe" 2>"$work/first.err" &
first=$!
# Ready once its socket is there.
for _ in $(seq 300); do
  [ -S "$socket" ] && break
  kill -0 "$first" 2>/dev/null || { echo "FAIL: the first copy ended early"; cat "$work/first.err"; exit 1; }
  sleep 0.1
done
[ -S "$socket" ] || { echo "FAIL: the first copy never listened"; exit 1; }

start=$(date +%s%N)
timeout 30 "$exe" --from-second-start 2>"$work/second.err"
code=$?
ms=$(( ($(date +%s%N) - start) / 1000000 ))
if [ "$code" -ne 0 ]; then
  echo "FAIL: the second start ended with $code (124: it kept running beside the first)"; cat "$work/second.err"; exit 1
fi
kill -0 "$first" 2>/dev/null || { echo "FAIL: the first copy did not survive the hand-over"; exit 1; }
echo "ok   second start handed over and ended with 0 after $ms ms; the first still runs"

# The same folder from another session's runtime folder meets the same copy.
XDG_RUNTIME_DIR="$work/run2" timeout 30 "$exe" --from-another-runtime 2>"$work/third.err"
code=$?
if [ "$code" -ne 0 ]; then
  echo "FAIL: a start with another runtime folder ended with $code (124: it ran beside the first)"; cat "$work/third.err"; exit 1
fi
kill -0 "$first" 2>/dev/null || { echo "FAIL: the first copy did not survive the second hand-over"; exit 1; }
echo "ok   a start with another runtime folder handed over too"

# Another configuration folder: its own program, which keeps running.
NURALIN_CONFIG_DIR="$work/other" timeout 8 "$exe" 2>"$work/other.err"
code=$?
if [ "$code" -ne 124 ]; then
  echo "FAIL: a copy with another configuration folder ended with $code instead of running"; cat "$work/other.err"; exit 1
fi
echo "ok   another configuration folder runs its own copy"
