#!/usr/bin/env bash
# Installs the Debian packages the Windows build and its tests under Wine need, when any is
# missing, and with --sources a deb-src entry for Debian's archive (the Windows build compiles
# Google Benchmark, and without the Qt archive Qt itself, from Debian's source packages).
set -euo pipefail
packages=(g++-mingw-w64-x86-64-posix cmake ninja-build qt6-base-dev-tools xz-utils dpkg-dev
          wine wine64 fonts-wine)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
updated=""
if [ "${1:-}" = "--sources" ] && [ -z "$(apt-cache showsrc benchmark 2>/dev/null)" ]; then
  # Source packages come from the same archive as the binary ones.
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
    $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  $sudo apt-get update
  updated=yes
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
[ -n "$updated" ] || $sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
