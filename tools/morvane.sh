#!/usr/bin/env bash
# Installs what is missing, builds, and starts morvane. With no Quake 2 directory given it
# first makes a demo Quake 2 tree in demo/quake2 and starts morvane on it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
tools/build.sh
quake2=${1:-}
if [ -z "$quake2" ]; then
  quake2="$PWD/demo/quake2"
  [ -d "$quake2/baseq2" ] || tools/make-demo-tree.sh "$quake2"
fi
shift || true
exec build/bin/morvane "/path:\"$(cd "$quake2" && pwd)\"" "$@"
