#!/usr/bin/env bash
# Runs every libFuzzer harness of build-fuzz/bin for FUZZ_SECONDS seconds each
# (default 60; with FUZZ_RUNS, until that many executions, or that time when
# FUZZ_SECONDS is given too),
# starting from the committed seeds in fuzz/corpus/<target>. FUZZ_WORKERS
# (default 1) runs that many processes on one shared corpus (libFuzzer's
# fork mode); the executions counted are all of theirs.
# New inputs found go to build-fuzz/corpus/<target>, crashes to
# build-fuzz/artifacts/. Prints each harness's executions and rate; exits
# non-zero when any harness fails.
#   scripts/fuzz.sh [target ...]      (default: every harness)
set -uo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
# With FUZZ_RUNS alone there is no time limit: the harness stops after that
# many executions.
if [ -n "${FUZZ_RUNS:-}" ]; then
    SECONDS_EACH=${FUZZ_SECONDS:-0}
else
    SECONDS_EACH=${FUZZ_SECONDS:-60}
fi
# Longest input tried: large enough for a small picture with its headers.
MAX_LEN=${FUZZ_MAX_LEN:-16384}
RUNS=${FUZZ_RUNS:+-runs=$FUZZ_RUNS}
WORKERS=${FUZZ_WORKERS:-1}
FORK=
[ "$WORKERS" -gt 1 ] && FORK=-fork=$WORKERS

if [ $# -gt 0 ]; then
    targets=("$@")
else
    targets=()
    for bin in "$BUILD_DIR"/bin/fuzz_*; do
        targets+=("$(basename "$bin")")
    done
fi

mkdir -p "$BUILD_DIR/artifacts"
failed=0
printf '%-22s %14s %10s %8s %s\n' target executions execs/s seconds result
for target in "${targets[@]}"; do
    work="$BUILD_DIR/corpus/$target"
    mkdir -p "$work"
    log="$BUILD_DIR/$target.log"
    max_len=$MAX_LEN
    # A history file is SQLite pages of 4 KB: room for a few of them.
    [ "$target" = fuzz_history ] && max_len=$((MAX_LEN > 65536 ? MAX_LEN : 65536))
    # Hands are read a line at a time and each line stands alone: a hundred
    # lines show all there is, and longer inputs (which the coverage counters
    # reward) only slow the run to a third.
    [ "$target" = fuzz_card_parser ] && max_len=$((MAX_LEN < 2048 ? MAX_LEN : 2048))
    # The memory limit: every other harness has libFuzzer's watch on the
    # whole process (a thread that looks every second). The history harness
    # opens SQLite's shared-memory file for every input, and each unmapping
    # stops that thread's processor as well: watched that way it runs at half
    # the speed. It keeps the same limit on any one allocation instead.
    limits=-rss_limit_mb=2048
    [ "$target" = fuzz_history ] && limits="-rss_limit_mb=0 -malloc_limit_mb=2048"
    started=$SECONDS
    # A 16 MB quarantine of freed memory still holds everything one input
    # frees (a use after free is caught) without the default 256 MB being
    # recycled through page faults: the file and database harnesses run two
    # to four times as fast. SQLite claims and frees its page cache and
    # connection memory afresh for every database it opens, twice an input:
    # the history harness keeps 4 MB, which still catches a use soon after
    # a free and runs a fifth faster (20,000 inputs in 18 s against 22 s).
    quarantine=16
    [ "$target" = fuzz_history ] && quarantine=4
    ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1:quarantine_size_mb=$quarantine} \
        "$BUILD_DIR/bin/$target" -max_total_time="$SECONDS_EACH" -max_len="$max_len" \
        -timeout=10 $limits -print_final_stats=1 $RUNS $FORK \
        -artifact_prefix="$BUILD_DIR/artifacts/$target-" \
        "$work" "fuzz/corpus/$target" > "$log" 2>&1
    status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    if [ -n "$FORK" ]; then
        # Fork mode prints the workers' total in its last status line.
        runs=$(sed -n 's/^#\([0-9]*\): .*/\1/p' "$log" | tail -1)
        rate=$(awk -v n="${runs:-0}" -v s="$((SECONDS - started))" 'BEGIN { if (s > 0) printf "%d", n / s }')
    fi
    result=ok
    if [ $status -ne 0 ]; then
        result="FAILED (see $log)"
        failed=1
        grep -E 'ERROR|broken promise|runtime error|SUMMARY' "$log" | head -5
    fi
    printf '%-22s %14s %10s %8s %s\n' "$target" "${runs:-?}" "${rate:-?}" "$((SECONDS - started))" \
        "$result"
done
exit $failed
