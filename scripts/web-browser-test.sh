#!/usr/bin/env bash
# The web build's browser tests (tests/web): the game played by touch in Debian's Chromium.
set -euo pipefail
exec "$(dirname "$0")/../tests/web/run.sh" "$@"
