#!/usr/bin/env bash
# Times tallo-cli against rhash (the same four digests in one pass) and against
# `openssl dgst -md5` (MD5 alone, the floor on two cores) in three shapes: one
# page-cached 1 GiB random file, four of 256 MiB, and a tree of 3,000 files of
# 64 B to 111 KB; and `tallo-cli --check` of a SHA-256, SHA-512 and BLAKE2b
# list of the 1 GiB file against `sha256sum -c`, `sha512sum -c` and `b2sum -c`.
# Rounds run every command once in turn, so a change in the machine's load
# touches all alike; medians and, as the better guide on a shared machine,
# best times, the ratios of both with their goals, and tallo-cli's peak
# resident memory (GNU time's maximum resident set) in each shape.
#
#   TALLO_CLI   the program to time (default build/native/src/cli/tallo-cli)
#   BASE_CLI    an earlier build to time beside it on the four files, for the
#               ratio of the two (optional)
#   BENCH_DIR   where the 1 GiB file and the tree are made once and reused
#               (default build/bench)
#   RUNS        rounds (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."

cli=${TALLO_CLI:-build/native/src/cli/tallo-cli}
dir=${BENCH_DIR:-build/bench}
runs=${RUNS:-5}
base=${BASE_CLI:-}
file=$dir/random-1GiB.bin
four=$dir/four-256MiB
tree=$dir/tree-3000
size=$((1024 * 1024 * 1024))

for tool in "$cli" rhash openssl python3 /usr/bin/time sha256sum sha512sum b2sum; do
    command -v "$tool" >/dev/null || { echo "compare-tools: $tool not found" >&2; exit 2; }
done

mkdir -p "$dir"
if [ ! -f "$file" ] || [ "$(stat -c %s "$file")" -ne "$size" ]; then
    echo "making $file" >&2
    head -c "$size" /dev/urandom >"$file"
fi
if [ ! -f "$four/done" ]; then
    echo "making $four" >&2
    mkdir -p "$four"
    for i in 1 2 3 4; do head -c $((size / 4)) /dev/urandom >"$four/part$i.bin"; done
    touch "$four/done"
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
# The lists name the file by its full path, which every checker reads alike.
declare -A list_tools=([sha256]=sha256sum [sha512]=sha512sum [b2]=b2sum)
declare -A check_goals=([sha256]="1 (beats it)" [sha512]="1 (beats it)" [b2]=0.80)
for alg in "${!list_tools[@]}"; do
    [ -f "$dir/list.$alg" ] || "${list_tools[$alg]}" "$(realpath "$file")" >"$dir/list.$alg"
done
cat "$file" "$four"/*.bin >/dev/null # into the page cache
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

names=(tallo_file rhash_file openssl_file tallo_four rhash_four tallo_tree rhash_tree)
for alg in sha256 sha512 b2; do
    names+=("tallo_check_$alg" "tool_check_$alg")
done
declare -A commands=(
    [tallo_check_sha256]="$cli --check $dir/list.sha256"
    [tool_check_sha256]="sha256sum -c $dir/list.sha256"
    [tallo_check_sha512]="$cli --check $dir/list.sha512"
    [tool_check_sha512]="sha512sum -c $dir/list.sha512"
    [tallo_check_b2]="$cli --check $dir/list.b2"
    [tool_check_b2]="b2sum -c $dir/list.b2"
    [tallo_file]="$cli $file"
    [rhash_file]="rhash --md5 --sha1 --sha256 --crc32 $file"
    [openssl_file]="openssl dgst -md5 $file"
    [tallo_four]="$cli $four/part1.bin $four/part2.bin $four/part3.bin $four/part4.bin"
    [rhash_four]="rhash --md5 --sha1 --sha256 --crc32 $four/part1.bin $four/part2.bin $four/part3.bin $four/part4.bin"
    [tallo_tree]="$cli -r $tree"
    [rhash_tree]="rhash -r --md5 --sha1 --sha256 --crc32 $tree"
)
if [ -n "$base" ]; then
    names+=(base_four)
    commands[base_four]="$base $four/part1.bin $four/part2.bin $four/part3.bin $four/part4.bin"
fi
declare -A times
for _ in $(seq "$runs"); do
    for name in "${names[@]}"; do
        # shellcheck disable=SC2086 # the commands are split on purpose
        times[$name]+="$(seconds ${commands[$name]}) "
    done
done
declare -A med best
for name in "${names[@]}"; do
    med[$name]=$(tr ' ' '\n' <<<"${times[$name]}" | grep . | median)
    best[$name]=$(tr ' ' '\n' <<<"${times[$name]}" | grep . | sort -g | head -1)
done
# shellcheck disable=SC2086
rss_file=$(peak_rss_kib ${commands[tallo_file]})
# shellcheck disable=SC2086
rss_tree=$(peak_rss_kib ${commands[tallo_tree]})
# shellcheck disable=SC2086
rss_four=$(peak_rss_kib ${commands[tallo_four]})

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores, $runs rounds: median (best)"
line() { # label, name
    awk -v label="$1" -v m="${med[$2]}" -v b="${best[$2]}" 'BEGIN { printf "  %-38s %7.3f s (%.3f s)\n", label, m, b }'
}
ratio() { # label, numerator, denominator, goal
    awk -v label="$1" -v mn="${med[$2]}" -v md="${med[$3]}" -v bn="${best[$2]}" -v bd="${best[$3]}" -v goal="$4" \
        'BEGIN { printf "  %-18s %.3f (%.3f)  goal <= %s\n", label, mn / md, bn / bd, goal }'
}
echo "one 1 GiB file (page-cached)"
line tallo-cli tallo_file
line "rhash --md5 --sha1 --sha256 --crc32" rhash_file
line "openssl dgst -md5" openssl_file
ratio tallo/rhash tallo_file rhash_file 0.40
ratio tallo/openssl-md5 tallo_file openssl_file 0.80
awk -v k="$rss_file" 'BEGIN { printf "  tallo-cli peak RSS %.1f MB  (goal < 16 MB)\n", k * 1024 / 1e6 }'
echo "four files of 256 MiB (page-cached)"
line tallo-cli tallo_four
line "rhash --md5 --sha1 --sha256 --crc32" rhash_four
ratio tallo/rhash tallo_four rhash_four "-"
if [ -n "$base" ]; then
    line "earlier tallo-cli (BASE_CLI)" base_four
    ratio tallo/earlier tallo_four base_four 0.65
fi
awk -v k="$rss_four" 'BEGIN { printf "  tallo-cli peak RSS %.1f MB  (goal < 64 MB)\n", k * 1024 / 1e6 }'
awk -v b="$tree_bytes" 'BEGIN { printf "3,000 files of 64 B to 111 KB (%.0f MB, page-cached)\n", b / 1e6 }'
line "tallo-cli -r" tallo_tree
line "rhash -r --md5 --sha1 --sha256 --crc32" rhash_tree
ratio tallo/rhash tallo_tree rhash_tree 0.20
awk -v k="$rss_tree" 'BEGIN { printf "  tallo-cli peak RSS %.1f MB  (goal < 64 MB)\n", k * 1024 / 1e6 }'
echo "checking a list of the 1 GiB file (page-cached)"
for alg in sha256 sha512 b2; do
    line "tallo-cli --check list.$alg" "tallo_check_$alg"
    line "${list_tools[$alg]} -c list.$alg" "tool_check_$alg"
    ratio "tallo/${list_tools[$alg]}" "tallo_check_$alg" "tool_check_$alg" "${check_goals[$alg]}"
done
