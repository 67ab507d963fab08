#!/usr/bin/env bash
# Runs window_run_timing under Wine, in the Windows build's private prefix on a
# private virtual display, once per file count, and prints one table row per
# count: a run of that many 64-byte files handed to a fresh window by
# WM_COPYDATA. By default the window is TalloUnpaused.exe, the same window
# without the pause before each file, so the figures are the window's own
# cost; --paused times Tallo.exe itself, whose wall time should stay within
# 1.06 times its pauses. Builds nothing: build the windows preset first.
#
# Usage: bench/window-files.sh [--paused] [--list] [--limit SECONDS] COUNT...
#   --paused         time Tallo.exe with its 50 ms pause before each file
#   --list           a SHA256SUMS naming every file lies beside them: the window
#                    checks each against it and shows the report after the blocks
#   --limit SECONDS  give up waiting for a run's end after this long; the row
#                    then says how far the progress bar got
#   BUILD            the Windows build tree (default build/windows)
#
# The Windows figures are what the system reports for the window's process:
# processor time (user + kernel) during the run, peak working set, its growth
# over the working set before the run per file, peak pagefile use. Under Wine
# the processor time of another process misses most of its work, so the last
# columns are the Linux process's own: its peak resident memory (VmHWM, which
# Wine's peak working set follows) and its processor time during the run. The
# wineserver's work for the process is in neither.
#
# A second table follows: for each finished run, how long the view holding
# all its blocks takes to scroll and paint, then to answer a mouse move at its
# bottom, and how long Stop takes to end a second run of the same files,
# pressed a second into it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build/windows}
usage() {
    echo "window-files: $1" >&2
    echo "usage: bench/window-files.sh [--paused] [--list] [--limit SECONDS] COUNT..." >&2
    exit 2
}
mode=(--unpaused)
list=()
program=TalloUnpaused.exe
limit=()
counts=()
while [ $# -gt 0 ]; do
    case $1 in
    --paused) mode=(); program=Tallo.exe; shift ;;
    --list) list=(--list); shift ;;
    --limit)
        [ $# -ge 2 ] || usage "--limit needs a value"
        limit=(--limit "$2"); shift 2 ;;
    -?*) usage "unknown option $1" ;;
    *) counts+=("$1"); shift ;;
    esac
done
[ ${#counts[@]} -gt 0 ] || usage "no file count"

timing=$build/bench/win/window_run_timing.exe
for file in "$timing" "$build/bench/win/TalloUnpaused.exe" "$build/src/app/Tallo.exe"; do
    if [ ! -f "$file" ]; then
        echo "window-files: $file is missing; build the Windows tree first:" >&2
        echo "  cmake --preset windows && cmake --build --preset windows --target window_run_timing" >&2
        exit 2
    fi
done
prefix=$build/wineprefix
ticks=$(getconf CLK_TCK)

# The Linux process of the window in this build's prefix (another worktree's
# Wine may run a program of the same name).
window_pid() {
    local pid
    for pid in $(pgrep -f "$program" || true); do
        if tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$prefix"; then
            echo "$pid"
            return
        fi
    done
}

# The window's Linux figures: peak resident memory (VmHWM) in KB and processor
# time (utime + stime, counted from the field after the command's name, which
# may hold spaces) in clock ticks.
linux_figures() {
    local hwm ticks_used
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$1/status")
    ticks_used=$(sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }')
    echo "$hwm $ticks_used"
}

# One run through the benchmark's handshake: the window's Linux figures are
# read while it is idle, before the files are sent and before it is closed.
run_count() {
    local count=$1 line row= pid= hwm start end
    coproc BENCHMARK {
        exec xvfb-run -a -s "-screen 0 1024x768x24" \
            "$root/tools/wine-run" "$timing" "$count" --row --handshake "${mode[@]}" "${list[@]}" "${limit[@]}" 2>/dev/null
    }
    # Bash forgets these once the benchmark has ended.
    local from=${BENCHMARK[0]} to=${BENCHMARK[1]} benchmark=$BENCHMARK_PID
    while IFS= read -r line <&"$from"; do
        line=${line%$'\r'}
        case $line in
        ready)
            pid=$(window_pid)
            [ -z "$pid" ] || read -r hwm start <<<"$(linux_figures "$pid")"
            echo >&"$to" ;;
        measured)
            [ -z "$pid" ] || read -r hwm end <<<"$(linux_figures "$pid")"
            echo >&"$to" ;;
        '||'*) view_rows+=("${line#|}") ;;
        '|'*) row=$line ;;
        esac
    done
    wait "$benchmark" || true
    if [ -z "$row" ]; then
        echo "| $count | the benchmark failed |"
    elif [ -z "$pid" ] || [ -z "${end:-}" ]; then
        echo "$row - | - |"
    else
        awk -v row="$row" -v hwm="$hwm" -v cpu="$((end - start))" -v ticks="$ticks" -v count="$count" \
            'BEGIN { printf "%s %.1f | %.1f | %.2f |\n", row, hwm / 1024, cpu / ticks, 1000 * cpu / ticks / count }'
    fi
}

echo "| files | pause | finished | wall s | wall ÷ floor | Windows CPU s | Windows CPU ms/file | peak working set MB | growth KB/file | peak pagefile MB | answers median / p99 / max ms | Linux VmHWM MB | Linux CPU s | Linux CPU ms/file |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
cd "$build/src/app"
view_rows=()
for count in "${counts[@]}"; do
    run_count "$count"
done
if [ ${#view_rows[@]} -gt 0 ]; then
    echo
    echo "| files | scroll to top / middle / page down / bottom ms | mouse move at the bottom, mean / max ms | Stop ms |"
    echo "|---|---|---|---|"
    printf '%s\n' "${view_rows[@]}"
fi
