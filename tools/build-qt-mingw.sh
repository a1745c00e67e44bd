#!/usr/bin/env bash
# Builds Qt for the Windows build: qtbase 6.4.2 (Core, Gui, Widgets, Network, Test, the windows
# and offscreen platform plugins, as DLLs) with Debian's MinGW-w64 from Debian's own qt6-base
# source package, so it matches the host's moc, uic and rcc (qt6-base-dev-tools, the same
# version). About an hour on two cores. tools/build-windows.sh runs it when no Qt archive is
# given; to make such an archive: tar -C PREFIX/.. -cJf qt6-mingw-6.4.2.tar.xz NAME
#   tools/build-qt-mingw.sh PREFIX [WORKDIR]     (WORKDIR is removed afterwards when not given)
set -euo pipefail
prefix=$(realpath -m "${1:?usage: tools/build-qt-mingw.sh PREFIX [WORKDIR]}")
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps-windows.sh" --sources
"$root/tools/deps.sh"
if ! dpkg-query -W -f='${Status}' libwine-dev 2>/dev/null | grep -q "install ok installed"; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends libwine-dev
fi
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
case $version in
  6.4.2+*) ;;
  *) echo "build-qt-mingw: the host Qt tools are $version, not 6.4.2" >&2; exit 1 ;;
esac

if [ -n "${2:-}" ]; then
  work=$(realpath -m "$2")
  mkdir -p "$work"
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
cd "$work"
apt-get source --download-only "qt6-base=$version"
rm -rf qtbase-everywhere-src-6.4.2
tar -xf qt6-base_6.4.2+dfsg.orig.tar.xz
src=$work/qtbase-everywhere-src-6.4.2

# Debian's source leaves out the tablet (Wintab) API headers the Windows platform plugin
# includes. Wine's development headers carry the same public API once API is WINAPI and Wine's
# macros for the wide-character names are given their Unicode meaning.
wintab=$src/src/3rdparty/wintab
mkdir -p "$wintab"
cp /usr/include/wine/wine/windows/pktdef.h "$wintab/"
{
  printf '#include <windows.h>\n#ifndef API\n#define API WINAPI\n#endif\n'
  printf '#ifndef DECL_WINELIB_TYPE_AW\n#define WINELIB_NAME_AW(func) func##W\n'
  printf '#define DECL_WINELIB_TYPE_AW(type) typedef type##W type;\n#endif\n'
  cat /usr/include/wine/wine/windows/wintab.h
} > "$wintab/wintab.h"
# Qt 6.4.2's Windows plugin asks for the OpenGL context under dynamicgl even with OpenGL off.
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
  "$src/src/plugins/platforms/windows/qwindowswindow.cpp"

cmake -G Ninja -S "$src" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR= -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DFEATURE_pkg_config=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=ON -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_doubleconversion=OFF
ninja -C "$work/build" -j"$(nproc)"
rm -rf "$prefix"
ninja -C "$work/build" install
