#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each from its seed corpus
# for a short time (FUZZ_SECONDS, default 20), as many at a time as the machine has cores.
# Fails on the first crash, leak, sanitizer report or time-out (the targets still running end
# their time first); the failing input is kept under build-fuzz/artifacts/.
#   tools/fuzz-smoke.sh                 every target
#   tools/fuzz-smoke.sh banlist_fuzzer  the named targets only
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}

missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

# name and seed corpus directory of every target
targets=(
  pakreader_fuzzer:build-fuzz/seeds/pakreader_fuzzer
  helpers_fuzzer:morvane/fuzz/corpus/helpers_fuzzer
  banlist_fuzzer:morvane/fuzz/corpus/banlist_fuzzer
  splitcommandline_fuzzer:morvane/fuzz/corpus/splitcommandline_fuzzer
  addressbook_fuzzer:morvane/fuzz/corpus/addressbook_fuzzer
  profilereader_fuzzer:morvane/fuzz/corpus/profilereader_fuzzer
  statusreply_fuzzer:morvane/fuzz/corpus/statusreply_fuzzer
  profilefile_fuzzer:skarnfe/fuzz/corpus/profilefile_fuzzer
  objecttext_fuzzer:skarnfe/fuzz/corpus/objecttext_fuzzer
  autopropertiesstore_fuzzer:skarnfe/fuzz/corpus/autopropertiesstore_fuzzer
  commandlinesplit_fuzzer:skarnfe/fuzz/corpus/commandlinesplit_fuzzer
)
if [ $# -gt 0 ]; then
  chosen=()
  for entry in "${targets[@]}"; do
    for name in "$@"; do [ "${entry%%:*}" = "$name" ] && chosen+=("$entry"); done
  done
  targets=("${chosen[@]}")
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLAUNCHERS_BUILD_FUZZ=ON -DLAUNCHERS_BUILD_TESTS=OFF -DLAUNCHERS_BUILD_BENCH=OFF \
  "${launcher[@]}" >/dev/null
names=(pakreader_seeds)
for entry in "${targets[@]}"; do names+=("${entry%%:*}"); done
cmake --build build-fuzz -j"$(nproc)" --target "${names[@]}"
mkdir -p build-fuzz/seeds/pakreader_fuzzer build-fuzz/artifacts build-fuzz/logs
build-fuzz/bin/pakreader_seeds build-fuzz/seeds/pakreader_fuzzer

# The targets run side by side, as many at a time as the machine has cores; each writes its
# files in a temporary directory of its own, in memory when the machine has /dev/shm (every
# write there is synced, which costs little in memory).
if [ -w /dev/shm ]; then scratch=$(mktemp -d -p /dev/shm); else scratch=$(mktemp -d); fi
trap 'rm -rf "$scratch"' EXIT
# Runs one target; its report is printed in one piece when it ends.
run_target() {
  local name=${1%%:*} seeds=${1#*:}
  local corpus=build-fuzz/corpus/$name log=build-fuzz/logs/$name.log home=$scratch/$name
  mkdir -p "$corpus" "$home"
  if ! TMPDIR=$home HOME=$home XDG_CONFIG_HOME=$home \
      "build-fuzz/bin/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
      -malloc_limit_mb=256 -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/ \
      "$corpus" "$seeds" >"$log" 2>&1; then
    { tail -n 60 "$log"
      echo "$name failed; its log is $log, the input under build-fuzz/artifacts/"; } >&2
    return 1
  fi
  echo "== $name: ${seconds} s from $seeds
$(grep -E '^(Done [0-9]+ runs|stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb))' "$log")
corpus: $(find "$corpus" -type f | wc -l) inputs"
}
running=()
failed=0
for entry in "${targets[@]}"; do
  [ $failed -eq 0 ] || break
  run_target "$entry" &
  running+=($!)
  if [ ${#running[@]} -ge "$(nproc)" ]; then
    wait "${running[0]}" || failed=1
    running=("${running[@]:1}")
  fi
done
for pid in "${running[@]}"; do wait "$pid" || failed=1; done
exit $failed
