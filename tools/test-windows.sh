#!/usr/bin/env bash
# The Windows suite: installs what is missing, cross-builds everything (tools/build-windows.sh)
# and runs every test program as a Windows program under Wine through CTest, headless
# (QT_QPA_PLATFORM=offscreen), in a throw-away Wine prefix with HOME in a temporary directory.
# Arguments go to ctest (tools/test-windows.sh -R Registry).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build-windows.sh

scratch=$(mktemp -d)
export HOME=$scratch/home WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEARCH=win64
# No Mono or Gecko installer: nothing here needs .NET or the HTML engine.
export WINEDLLOVERRIDES="mscoree,mshtml=" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$WINEPREFIX"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
# One server for the whole run, started before the prefix is made: every test program starts
# in the prefix it keeps ready.
wineserver -p
wineboot --init >/dev/null 2>&1
ctest --test-dir build-windows --output-on-failure -j"$(nproc)" "$@"
