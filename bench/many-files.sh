#!/usr/bin/env bash
# Times `tallo-cli -r` beside `rhash -r --md5 --sha1 --sha256 --crc32` (the
# same four digests) over trees of many small files: 10,000, 100,000 and
# 1,000,000 files of 64 bytes, 1,000 to a folder, the 200,000 in 200 folders
# of the goals, and one of mixed sizes (5,000 files of 0 B to 4 MiB). Each tree
# is made under /tmp, read once so that it is page-cached, timed on two cores
# (taskset -c 0,1) and on all cores, and deleted before the next is made, so
# only one tree takes disk space at a time. In each round the two programs run
# one after the other; a row gives the medians and ranges of the wall time,
# the processor time (user + system) per file and GNU time's peak resident
# memory, and the ratio of the medians. `-j 1` is timed once per tree for its
# memory.
#
#   TALLO_CLI   the program to time (default build/native/src/cli/tallo-cli)
#   COUNTS      the trees of 64-byte files (default "10000 100000 200000 1000000")
#   MIXED       0 leaves out the tree of mixed sizes (default 1)
#   RUNS        rounds per tree and core set (default 3)
#   TREE_DIR    where the trees are made (default a new folder under /tmp)
set -euo pipefail
cd "$(dirname "$0")/.."

cli=$(realpath "${TALLO_CLI:-build/native/src/cli/tallo-cli}")
counts=${COUNTS:-10000 100000 200000 1000000}
mixed=${MIXED:-1}
runs=${RUNS:-3}
for tool in "$cli" rhash python3 taskset /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "many-files: $tool not found" >&2; exit 2; }
done
dir=${TREE_DIR:-$(mktemp -d /tmp/tallo-many-files.XXXXXX)}
mkdir -p "$dir"
trap 'rm -rf "$dir"' EXIT
all_cores=$(nproc)

# make_tree ROOT COUNT PER_FOLDER [mixed]
make_tree() {
    python3 - "$@" <<'PY'
import os, random, sys
root, count, per_folder = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
mixed = len(sys.argv) > 4
rng = random.Random(count)
small = bytes(range(64))
for i in range(count):
    folder = os.path.join(root, "d%04d" % (i // per_folder))
    if i % per_folder == 0:
        os.makedirs(folder)
    if mixed:
        data = os.urandom(int(2 ** rng.uniform(0, 22)) if i % 10 else rng.randrange(64))
    else:
        data = small[i % 64:] + small[:i % 64]
    with open(os.path.join(folder, "f%05d" % (i % per_folder)), "wb") as f:
        f.write(data)
PY
}

# measure OUT CORES COMMAND...: one run's "wall user system peak_kb" into OUT
measure() {
    local out=$1 cores=$2
    shift 2
    /usr/bin/time -f "%e %U %S %M" -o "$out" taskset -c "$cores" "$@" >/dev/null 2>&1 || true
}

# summary NAME FILES FILE...: "median range cpu_per_file_us peak_mb" of the runs
summary() {
    python3 - "$@" <<'PY'
import statistics, sys
name, files, paths = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
rows = [list(map(float, open(p).read().split()[-4:])) for p in paths]
wall = [r[0] for r in rows]
cpu = [(r[1] + r[2]) / files * 1e6 for r in rows]
peak = [r[3] / 1024 for r in rows]
print("%.3f %.3f-%.3f %.2f %.2f-%.2f %.1f-%.1f" % (
    statistics.median(wall), min(wall), max(wall), statistics.median(cpu), min(cpu), max(cpu),
    min(peak), max(peak)))
PY
}

echo "| tree | cores | tallo-cli wall, median (range) | rhash wall | tallo ÷ rhash | CPU per file, tallo / rhash (µs, medians) | peak memory, tallo / rhash |"
echo "|---|---|---|---|---|---|---|"
trees=()
for count in $counts; do trees+=("$count"); done
[ "$mixed" = 1 ] && trees+=(mixed)
for tree in "${trees[@]}"; do
    root=$dir/tree
    rm -rf "$root"
    if [ "$tree" = mixed ]; then
        files=5000
        make_tree "$root" "$files" 500 mixed
        label="5,000 files of 0 B to 4 MiB"
    else
        files=$tree
        per=1000
        make_tree "$root" "$files" "$per"
        label="$(printf "%'d" "$files") files of 64 B"
    fi
    # Page-cached, the directory entries too.
    "$cli" -r "$root" >/dev/null 2>&1 || true
    rhash -r --md5 --sha1 --sha256 --crc32 "$root" >/dev/null 2>&1 || true
    for cores in "0,1" "0-$((all_cores - 1))"; do
        tallo=() other=()
        for ((r = 0; r < runs; r++)); do
            measure "$dir/t$r" "$cores" "$cli" -r "$root"
            measure "$dir/r$r" "$cores" rhash -r --md5 --sha1 --sha256 --crc32 "$root"
            tallo+=("$dir/t$r") other+=("$dir/r$r")
        done
        read -r tm tr tc tcr tp <<<"$(summary tallo "$files" "${tallo[@]}")"
        read -r rm_ rr rc rcr rp <<<"$(summary rhash "$files" "${other[@]}")"
        ratio=$(python3 -c "print('%.2f' % ($tm / $rm_))")
        ncores=$([ "$cores" = "0,1" ] && echo 2 || echo "$all_cores")
        echo "| $label | $ncores | $tm s ($tr) | $rm_ s ($rr) | $ratio | $tc ($tcr) / $rc ($rcr) | $tp / $rp MB |"
    done
    measure "$dir/j1" "0-$((all_cores - 1))" "$cli" -j 1 -r "$root"
    read -r jm _ jc _ jp <<<"$(summary j1 "$files" "$dir/j1")"
    echo "| $label, \`-j 1\` | 1 | $jm s | | | $jc | $jp MB |"
    rm -rf "$root"
done
