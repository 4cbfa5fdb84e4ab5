#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (plus AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and fuzzes each for a while:
#   bash scripts/fuzz.sh [seconds per target, default 60]
# The seed corpora in fuzz/corpus stay as they are; what a run finds goes to
# build-fuzz/corpus. Any crash, leak or memory use above the limit fails.
# The targets run side by side, one per core.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --parallel "$(nproc)"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# A small quarantine keeps the sanitizer's own memory out of the limit below.
export ASAN_OPTIONS="quarantine_size_mb=16:detect_leaks=1"
targets=(fuzz_scene_record fuzz_jpeg fuzz_png fuzz_number_text fuzz_cli_values fuzz_census_part
  fuzz_census_json fuzz_point_file)

# One target: its summary lines, and its log named when it fails.
fuzz_one() {
  local target=$1 status=0
  mkdir -p "build-fuzz/corpus/$target"
  # Far above what any input should cost, far below a header's lie: an input
  # that makes the program allocate for data it does not have shows up.
  "build-fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=384 -malloc_limit_mb=128 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/$target-" \
    "build-fuzz/corpus/$target" "fuzz/corpus/$target" >"build-fuzz/$target.log" 2>&1 || status=$?
  {
    echo "== $target: ${seconds} s"
    grep -E "^(Done |stat::|==[0-9]+==|SUMMARY)" "build-fuzz/$target.log" || true
    if [[ $status -ne 0 ]]; then
      echo "$target failed (exit $status); its log: build-fuzz/$target.log"
    fi
  } >"build-fuzz/$target.summary"
  return $status
}

# As many targets at once as there are cores; each reports when all are done,
# so their lines do not interleave.
failed=0
running=0
for target in "${targets[@]}"; do
  fuzz_one "$target" &
  running=$((running + 1))
  if ((running >= $(nproc))); then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done
for target in "${targets[@]}"; do
  cat "build-fuzz/$target.summary"
done
exit $failed
