#!/bin/bash
# window_test.sh SHOWCASE, under xvfb-run: the real window answers a real click, drag, resize and request to quit.
set -eu
folder=$(mktemp -d)
log=$folder/harrowmede.log
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --data "$folder" --size 540x960 &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$folder"' EXIT

await() {
    for _ in $(seq 600); do
        grep -qs "$1" "$log" && return
        sleep 0.1
    done
    echo "the log never said \"$1\":"
    cat "$log"
    exit 1
}

await 'showing 540x960'
window=$(xdotool search --name Harrowmede)
point_at() { xdotool mousemove --window "$window" "$1" "$2"; }

point_at 270 600
xdotool click 1
await 'clicked row 1'

point_at 270 920
xdotool mousedown 1
for y in 900 820 740 660 580 500; do
    point_at 270 $y
    sleep 0.05
done
await 'scrolled past the middle'
xdotool mouseup 1

xdotool windowsize "$window" 400 800
await 'showing 400x800'

kill -TERM "$game"
wait "$game"
await 'paused: true'
if [ "$(grep -c clicked "$log")" != 1 ] || grep '^X ' "$log"; then
    echo 'the drag clicked a row, or a callback threw'
    exit 1
fi
