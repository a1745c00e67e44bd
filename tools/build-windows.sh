#!/usr/bin/env bash
# Cross-builds both programs, the test programs and the benchmarks for 64-bit Windows with
# Debian's MinGW-w64 into build-windows/ (programs, with the DLLs and plugins they load, in
# build-windows/bin/). What the build needs for Windows is kept in build-windows/cache/:
#   - Qt 6.4.2 for Windows, unpacked from the archive QT_MINGW_ARCHIVE (by default
#     ../shared/windows/qt6-mingw-6.4.2.tar.xz beside the checkout); without an archive,
#     tools/build-qt-mingw.sh builds it from Debian's source (about an hour, once);
#   - GoogleTest (Debian's sources in /usr/src/googletest) and Google Benchmark (Debian's source
#     package), built with the same compiler.
# Further arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
tools/deps-windows.sh --sources
tools/deps.sh
cache=$root/build-windows/cache
toolchain=$root/cmake/mingw-w64-x86_64.cmake
mkdir -p "$cache"

# Qt: the archive when there is one (unpacked again when it changed), else the Qt already
# unpacked or built here, else a build from source.
archive=${QT_MINGW_ARCHIVE:-$root/../shared/windows/qt6-mingw-6.4.2.tar.xz}
qt=$cache/qt6-mingw
if [ -f "$archive" ]; then
  stamp="archive $(sha256sum <"$archive" | cut -d' ' -f1)"
  if [ "$(cat "$cache/qt6-mingw.stamp" 2>/dev/null)" != "$stamp" ]; then
    rm -rf "$qt" "$cache/qt6-mingw.stamp"
    tar -C "$cache" -xJf "$archive"
    [ -f "$qt/bin/Qt6Core.dll" ] || { echo "build-windows: $archive holds no qt6-mingw/" >&2; exit 1; }
    echo "$stamp" >"$cache/qt6-mingw.stamp"
  fi
elif [ ! -f "$cache/qt6-mingw.stamp" ]; then
  echo "build-windows: no Qt archive at $archive; building Qt from Debian's source" >&2
  rm -rf "$qt" "$cache/qt6-mingw.stamp"
  tools/build-qt-mingw.sh "$qt" "$cache/qt-source"
  rm -rf "$cache/qt-source"
  echo "source" >"$cache/qt6-mingw.stamp"
fi

# GoogleTest and Google Benchmark for Windows, installed into one prefix.
prefix=$cache/prefix
library() { # name source-dir cmake-options...
  local name=$1 source=$2
  shift 2
  [ -f "$cache/$name.stamp" ] && return
  cmake -G Ninja -S "$source" -B "$cache/$name-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >/dev/null
  cmake --build "$cache/$name-build"
  cmake --install "$cache/$name-build" >/dev/null
  rm -rf "$cache/$name-build"
  touch "$cache/$name.stamp"
}
library googletest /usr/src/googletest -DBUILD_GMOCK=OFF
benchmark_version=$(dpkg-query -W -f='${Version}' libbenchmark-dev)
benchmark_source=$cache/src/benchmark-${benchmark_version%-*}
if [ ! -f "$cache/benchmark.stamp" ]; then
  rm -rf "$cache/src"
  mkdir -p "$cache/src"
  (cd "$cache/src" && apt-get source --download-only "benchmark=$benchmark_version" &&
     dpkg-source -x ./*.dsc "$benchmark_source") >/dev/null
fi
library benchmark "$benchmark_source" -DGIT_VERSION="${benchmark_version%-*}" \
  -DBUILD_SHARED_LIBS=OFF -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
  -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_LTO=OFF -DHAVE_STD_REGEX=1 \
  -DHAVE_STEADY_CLOCK=1
rm -rf "$cache/src"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -G Ninja -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_PREFIX_PATH="$qt;$prefix" "${launcher[@]}" "$@" \
  >/dev/null
cmake --build build-windows -j"$(nproc)"
