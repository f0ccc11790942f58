#!/usr/bin/env bash
# The browser tests: installs puppeteer-core from the lockfile (never a browser: Debian's
# Chromium is used) and plays the web build in build/web (or TOUCHLINE_WEB_DIR) by touch. The
# test files run side by side, each with a Chromium of its own.
set -euo pipefail
cd "$(dirname "$0")"
../../scripts/install-deps.sh chromium nodejs
export PUPPETEER_SKIP_DOWNLOAD=1
npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
node --test --test-concurrency=3 ./*.test.mjs
