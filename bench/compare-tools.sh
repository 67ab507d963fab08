#!/usr/bin/env bash
# Times tallo-cli against rhash (the same four digests in one pass) and against
# `openssl dgst -md5` (MD5 alone, the floor on two cores) in two shapes: one
# page-cached 1 GiB random file, and a tree of 3,000 files of 64 B to 111 KB.
# Rounds run every command once in turn, so a change in the machine's load
# touches all alike; medians, the ratios with their goals, and tallo-cli's peak
# resident memory (GNU time's maximum resident set) in each shape.
#
#   TALLO_CLI   the program to time (default build/native/src/cli/tallo-cli)
#   BENCH_DIR   where the 1 GiB file and the tree are made once and reused
#               (default build/bench)
#   RUNS        rounds (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."

cli=${TALLO_CLI:-build/native/src/cli/tallo-cli}
dir=${BENCH_DIR:-build/bench}
runs=${RUNS:-5}
file=$dir/random-1GiB.bin
tree=$dir/tree-3000
size=$((1024 * 1024 * 1024))

for tool in "$cli" rhash openssl python3 /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "compare-tools: $tool not found" >&2; exit 2; }
done

mkdir -p "$dir"
if [ ! -f "$file" ] || [ "$(stat -c %s "$file")" -ne "$size" ]; then
    echo "making $file" >&2
    head -c "$size" /dev/urandom >"$file"
fi
if [ ! -f "$tree/done" ]; then
    echo "making $tree" >&2
    python3 - "$tree" <<'PY'
import os, random, sys
root = sys.argv[1]
rng = random.Random(3000)
for i in range(3000):
    folder = os.path.join(root, "d%02d" % (i % 30))
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "f%04d.bin" % i), "wb") as f:
        f.write(os.urandom(rng.randint(64, 111 * 1024)))
open(os.path.join(root, "done"), "w").close()
PY
fi
cat "$file" >/dev/null # into the page cache
find "$tree" -type f -exec cat {} + >/dev/null
tree_bytes=$(find "$tree" -type f -name '*.bin' -printf '%s\n' | awk '{ s += $1 } END { print s }')

# Seconds one run of the command takes; its output is discarded.
seconds() {
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" 'BEGIN { print e - s }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Peak resident memory of one run, in KiB.
peak_rss_kib() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }

names=(tallo_file rhash_file openssl_file tallo_tree rhash_tree)
declare -A commands=(
    [tallo_file]="$cli $file"
    [rhash_file]="rhash --md5 --sha1 --sha256 --crc32 $file"
    [openssl_file]="openssl dgst -md5 $file"
    [tallo_tree]="$cli -r $tree"
    [rhash_tree]="rhash -r --md5 --sha1 --sha256 --crc32 $tree"
)
declare -A times
for _ in $(seq "$runs"); do
    for name in "${names[@]}"; do
        # shellcheck disable=SC2086 # the commands are split on purpose
        times[$name]+="$(seconds ${commands[$name]}) "
    done
done
declare -A med
for name in "${names[@]}"; do
    med[$name]=$(tr ' ' '\n' <<<"${times[$name]}" | grep . | median)
done
# shellcheck disable=SC2086
rss_file=$(peak_rss_kib ${commands[tallo_file]})
# shellcheck disable=SC2086
rss_tree=$(peak_rss_kib ${commands[tallo_tree]})

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores, median of $runs rounds"
awk -v size="$size" -v tree_bytes="$tree_bytes" -v tf="${med[tallo_file]}" -v rf="${med[rhash_file]}" \
    -v of="${med[openssl_file]}" -v tt="${med[tallo_tree]}" -v rt="${med[rhash_tree]}" \
    -v rss_file="$rss_file" -v rss_tree="$rss_tree" 'BEGIN {
    printf "one 1 GiB file (page-cached)\n"
    printf "  %-38s %7.3f s  %5.2f GB/s\n", "tallo-cli", tf, size / tf / 1e9
    printf "  %-38s %7.3f s  %5.2f GB/s\n", "rhash --md5 --sha1 --sha256 --crc32", rf, size / rf / 1e9
    printf "  %-38s %7.3f s  %5.2f GB/s\n", "openssl dgst -md5", of, size / of / 1e9
    printf "  tallo/rhash        %.3f  (goal <= 0.40)\n", tf / rf
    printf "  tallo/openssl-md5  %.3f  (goal <= 0.80)\n", tf / of
    printf "  tallo-cli peak RSS %.1f MB  (goal < 16 MB)\n", rss_file * 1024 / 1e6
    printf "3,000 files of 64 B to 111 KB (%.0f MB, page-cached)\n", tree_bytes / 1e6
    printf "  %-38s %7.3f s\n", "tallo-cli -r", tt
    printf "  %-38s %7.3f s\n", "rhash -r --md5 --sha1 --sha256 --crc32", rt
    printf "  tallo/rhash        %.3f  (goal <= 0.50)\n", tt / rt
    printf "  tallo-cli peak RSS %.1f MB  (goal < 64 MB)\n", rss_tree * 1024 / 1e6
}'
