#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program: build/bin/kinreed on the
# demonstration database, or on the database file given as argument. "scripts/run.sh cli ARGS" runs the
# headless companion instead, e.g. "scripts/run.sh cli help".
#
# On a machine without a display (neither DISPLAY nor WAYLAND_DISPLAY set) the window
# program runs under xvfb-run on a virtual screen, so the command still works there;
# it then keeps running until it is stopped.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ "${1:-}" = cli ]; then
  shift
  exec build/bin/kinreed-cli "$@"
fi
[ $# -gt 0 ] || set -- "$(pwd)/build/bin/demo/Lindaker-family.ge6"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" build/bin/kinreed "$@"
fi
exec build/bin/kinreed "$@"
