#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (plus AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and fuzzes each for a while:
#   bash scripts/fuzz.sh [seconds per target, default 60]
# The seed corpora in fuzz/corpus stay as they are; what a run finds goes to
# build-fuzz/corpus. Any crash, leak or memory use above the limit fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --parallel "$(nproc)"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# A small quarantine keeps the sanitizer's own memory out of the limit below.
export ASAN_OPTIONS="quarantine_size_mb=16:detect_leaks=1"
failed=0
for target in fuzz_scene_record fuzz_jpeg fuzz_png fuzz_number_text fuzz_cli_values \
  fuzz_census_part; do
  mkdir -p "build-fuzz/corpus/$target"
  echo "== $target: ${seconds} s"
  # Far above what any input should cost, far below a header's lie: an input
  # that makes the program allocate for data it does not have shows up.
  status=0
  "build-fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=384 -malloc_limit_mb=128 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/$target-" \
    "build-fuzz/corpus/$target" "fuzz/corpus/$target" >"build-fuzz/$target.log" 2>&1 || status=$?
  grep -E "^(Done |stat::|==[0-9]+==|SUMMARY)" "build-fuzz/$target.log" || true
  if [[ $status -ne 0 ]]; then
    echo "$target failed (exit $status); its log: build-fuzz/$target.log"
    failed=1
  fi
done
exit $failed
