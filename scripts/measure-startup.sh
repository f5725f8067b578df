#!/usr/bin/env bash
# Measures the game's start-up and a game screen's opening in an X server of
# its own (Xvfb), with public tools only:
#   - from the command to the menu window shown: the moment the X server maps
#     it, as xev reports it (event-driven: a window search repeated every few
#     milliseconds would take the processor from the game it is timing),
#     and the processor time the game had used by then (/proc: on a busy
#     machine the wall-clock time also counts the other programs' turns),
#   - the resident memory at that moment and at exit (/proc and /usr/bin/time -v),
#   - from Enter on the menu to the game screen shown.
#
#     scripts/measure-startup.sh [PROGRAM] [RUNS]
#
# PROGRAM defaults to the game that `make run` builds; RUNS (default 5) starts
# are made, each from settings of its own in a scratch folder.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
default=$root/build-run/bin/vexley
[ -x "$default" ] || default=$root/build/bin/vexley
program=$(realpath "${1:-$default}")
runs=${2:-5}
[ -x "$program" ] || { echo "no game at $program: run 'make run' first or name the program" >&2; exit 2; }
for tool in Xvfb xdotool xev stdbuf /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done

work=$(mktemp -d)
exec 7< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>"$work/xvfb.log" & echo "pid $!"; wait)
read -r _ xpid <&7
read -r display <&7
export DISPLAY=":$display"
trap 'kill "$xpid" 2>/dev/null || true; exec 7<&- 8<&-; rm -rf "$work"' EXIT

now() { echo "$EPOCHREALTIME"; }
# The server's reports on its top-level windows as they are created and shown.
exec 8< <(exec stdbuf -oL xev -root -event substructure 2>/dev/null)
# Forgets the reports that came before.
drain() {
    local line
    while IFS= read -r -t 0.2 line <&8; do :; done
}
# Waits until a window whose title matches $1 is shown; prints the moment it
# was and the window's id.
await() {
    local line seen id
    while IFS= read -r -t 20 line <&8; do
        [[ $line == MapNotify* ]] || continue
        seen=$(now)
        IFS= read -r -t 5 line <&8 || return 1
        id=${line##*window }
        id=${id%%,*}
        [[ $(xdotool getwindowname "$id" 2>/dev/null) =~ $1 ]] && { echo "$seen $id"; return 0; }
    done
    return 1
}
milliseconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", (b - a) * 1000 }'; }

printf '%-4s %10s %14s %10s %10s %14s\n' run "menu (ms)" "menu CPU (ms)" "RSS (MB)" "game (ms)" "max RSS (MB)"
for run in $(seq 1 "$runs"); do
    home="$work/home$run"
    mkdir -p "$home/config" "$home/cwd"
    drain
    start=$(now)
    (cd "$home/cwd" && HOME="$home" XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=xcb \
        exec /usr/bin/time -v -o "$home/time.txt" "$program" >"$home/program.log" 2>&1) &
    runner=$!
    read -r shown menu < <(await '^Vexley$')
    pid=$(pgrep -P "$runner" | head -n 1 || true)
    rss=$(awk '/VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status" 2>/dev/null || echo "?")
    ticks=$(getconf CLK_TCK)
    cpu=$(awk -v t="$ticks" '{ printf "%.0f", ($14 + $15) * 1000 / t }' "/proc/$pid/stat" 2>/dev/null || echo "?")
    sleep 1
    xdotool windowfocus "$menu"
    drain
    entered=$(now)
    xdotool key Return
    read -r opened game < <(await 'Jacks or Better')
    sleep 0.5
    xdotool windowfocus "$game"
    xdotool key x
    read -r _ menu < <(await '^Vexley$')
    sleep 0.5
    xdotool windowfocus "$menu"
    xdotool key ctrl+x
    wait "$runner" || true
    maxrss=$(awk -F': ' '/Maximum resident/ { printf "%.1f", $2 / 1024 }' "$home/time.txt")
    printf '%-4s %10s %14s %10s %10s %14s\n' "$run" "$(milliseconds "$start" "$shown")" "$cpu" "$rss" \
        "$(milliseconds "$entered" "$opened")" "$maxrss"
done
