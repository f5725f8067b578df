#!/usr/bin/env bash
# Takes the screenshots of docs/ (shown by the README and listed in the
# AppStream metadata) by playing the game in an X server of its own (Xvfb):
# the menu, a dealt and a finished round of Jacks or Better, Bonus Deluxe,
# Deuces Wild and Double Double Bonus, the strategy table, the statistics page
# and the Hand Analysis dialog. Run it again after any change to the screens:
#
#     scripts/take-screenshots.sh [PROGRAM]
#
# PROGRAM defaults to the game that `make run` builds. The game starts from
# settings of its own in a scratch folder (your settings are never touched)
# with 2,000 credits, Fast Credits on and the sound off. Deals are random, so
# every run shows other cards. Needs Xvfb, xdotool and ImageMagick's import
# (scripts/install-deps.sh installs them).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
default=$root/build-run/bin/vexley
[ -x "$default" ] || default=$root/build/bin/vexley
program=$(realpath "${1:-$default}")
docs=$root/docs
[ -x "$program" ] || { echo "no game at $program: run 'make run' first or name the program" >&2; exit 2; }
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "needs $tool (see scripts/install-deps.sh)" >&2; exit 2; }
done

work=$(mktemp -d)
mkdir -p "$work/config/Vexley" "$work/cwd" "$docs"
cat >"$work/config/Vexley/Vexley.ini" <<'INI'
[Menu]
Credits=2000
CreditValue=1
LastGame=0
FastCredits=1
Sound=0
AutoHold=1
ShowMistakes=0
INI

exec 7< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>"$work/xvfb.log" & echo "pid $!"; wait)
read -r _ xpid <&7
read -r display <&7
export DISPLAY=":$display"
(cd "$work/cwd" && HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    QT_QPA_PLATFORM=xcb exec "$program" >"$work/program.log" 2>&1) &
apid=$!
finish() {
    kill "$apid" 2>/dev/null || true
    sleep 0.3
    kill "$xpid" 2>/dev/null || true
    exec 7<&-
    rm -rf "$work"
}
trap finish EXIT

# The newest shown window whose title matches the regular expression $1.
window() {
    local found
    for _ in $(seq 1 100); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1)
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        sleep 0.1
    done
    echo "no window titled '$1'; the game said:" >&2
    cat "$work/program.log" >&2
    return 1
}
# Keys (xdotool names) to the window titled $1, one by one.
keys() {
    local target
    target=$(window "$1")
    shift
    xdotool windowfocus "$target"
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.4
    done
}
# docs/$2.png: the window titled $1, once it has settled.
shot() {
    local target
    target=$(window "$1")
    sleep 0.8
    import -window "$target" "$docs/$2.png"
    echo "docs/$2.png"
}
# One round of the game on the menu's current slot: max bet deals, the
# advisor holds (Auto Hold), Space draws.
round() {
    local game=$1 name=$2
    keys '^Vexley$' Return
    keys "$game" b
    sleep 1.5
    shot "$game" "$name-dealt"
    keys "$game" space
    sleep 2
    shot "$game" "$name-finished"
}

sleep 0.5
shot '^Vexley$' menu
round 'Jacks or Better' jacks
keys 'Jacks or Better' F8
shot 'Hand Analysis' hand-analysis
keys 'Hand Analysis' Escape
keys 'Jacks or Better' F9
shot 'Strategy' strategy-table
keys 'Strategy' Escape
keys 'Jacks or Better' F10
shot 'Statistics' statistics
keys 'Statistics' Escape
keys 'Jacks or Better' x
keys '^Vexley$' Right Right
round 'Bonus Deluxe' deluxe
keys 'Bonus Deluxe' x
keys '^Vexley$' Right
round 'Deuces Wild' deuces
keys 'Deuces Wild' x
keys '^Vexley$' Right Right
round 'Double Double Bonus' double-double
keys 'Double Double Bonus' x
echo "screenshots in $docs"
