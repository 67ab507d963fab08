#!/usr/bin/env bash
# Times tallo-cli against rhash (the same four digests in one pass) and against
# `openssl dgst -md5` (MD5 alone, the floor on two cores) on one page-cached
# 1 GiB random file: 5 runs each, medians, the two ratios, and tallo-cli's
# peak resident memory.
#
#   TALLO_CLI   the program to time (default build/native/src/cli/tallo-cli)
#   BENCH_FILE  the 1 GiB file, made once and then reused
#               (default build/bench/random-1GiB.bin)
#   RUNS        runs per tool (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."

cli=${TALLO_CLI:-build/native/src/cli/tallo-cli}
file=${BENCH_FILE:-build/bench/random-1GiB.bin}
runs=${RUNS:-5}
size=$((1024 * 1024 * 1024))

for tool in "$cli" rhash openssl; do
    command -v "$tool" >/dev/null || { echo "compare-tools: $tool not found" >&2; exit 2; }
done

if [ ! -f "$file" ] || [ "$(stat -c %s "$file")" -ne "$size" ]; then
    echo "making $file" >&2
    mkdir -p "$(dirname "$file")"
    head -c "$size" /dev/urandom >"$file"
fi
cat "$file" >/dev/null # into the page cache

# Seconds one run of the command takes; its output is discarded.
seconds() {
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" 'BEGIN { print e - s }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Peak resident memory in KiB: the kernel's high-water mark, read until the end.
peak_rss_kib() {
    "$@" >/dev/null &
    local pid=$! peak=0 hwm
    while hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) && [ -n "$hwm" ]; do
        peak=$hwm
        sleep 0.01
    done
    wait "$pid"
    echo "$peak"
}

# Rounds of one run per tool, so that a change in the machine's load between
# rounds touches all three alike.
tallo_times=() rhash_times=() openssl_times=()
for _ in $(seq "$runs"); do
    tallo_times+=("$(seconds "$cli" "$file")")
    rhash_times+=("$(seconds rhash --md5 --sha1 --sha256 --crc32 "$file")")
    openssl_times+=("$(seconds openssl dgst -md5 "$file")")
done
tallo=$(printf '%s\n' "${tallo_times[@]}" | median)
rhash=$(printf '%s\n' "${rhash_times[@]}" | median)
openssl=$(printf '%s\n' "${openssl_times[@]}" | median)
rss=$(peak_rss_kib "$cli" "$file")

awk -v file="$file" -v runs="$runs" -v size="$size" -v tallo="$tallo" -v rhash="$rhash" \
    -v openssl="$openssl" -v rss="$rss" 'BEGIN {
    printf "file %s (1 GiB, page-cached), median of %d runs\n", file, runs
    printf "%-40s %7.3f s  %5.2f GB/s\n", "tallo-cli", tallo, size / tallo / 1e9
    printf "%-40s %7.3f s  %5.2f GB/s\n", "rhash --md5 --sha1 --sha256 --crc32", rhash, size / rhash / 1e9
    printf "%-40s %7.3f s  %5.2f GB/s\n", "openssl dgst -md5", openssl, size / openssl / 1e9
    printf "tallo/rhash        %.3f  (goal <= 0.40)\n", tallo / rhash
    printf "tallo/openssl-md5  %.3f  (goal <= 1.15)\n", tallo / openssl
    printf "tallo-cli peak RSS %.1f MB  (goal < 16 MB)\n", rss * 1024 / 1e6
}'
