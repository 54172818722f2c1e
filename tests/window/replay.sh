#!/bin/bash
# Plays a level's whole walkthrough in the real window, from the first start to the tick on the level list: the
# playtest records every touch of a plain walk, and here they are made again with the mouse, at a gentler pace.
# usage: tests/window/replay.sh LEVEL [PROGRAM]    needs xvfb, xauth, xdotool and imagemagick; leaves its last
#        picture in /tmp/replay-LEVEL.png and the walk's own in /tmp/replay-LEVEL-walk.png
set -euo pipefail

level=$1
program=${2:-build/bin/vantorels}
name="replay of $level"
source "$(dirname "$0")/common.sh" "$@"

build/bin/playtest walk "$level" --touches "$folder/touches" || fail "the walk itself failed"
build/bin/playtest walk "$level" --shots "$folder/shots" >/dev/null || fail "the walk with shots failed"
cp "$(ls "$folder"/shots/*-list.png | tail -1)" "/tmp/replay-$level-walk.png"

# The window is 1000 by 600, five fourths of the stage's 800 by 480, so a stage point is a fixed place on the screen.
scale=1.25
stretch=${STRETCH:-2.0} # real time for each unit of the walk's, for loads that take no time on its clock

start_game
sleep 2

start=$(date +%s%N)
while read -r at touch x y; do
    due=$((start + ${at%.*} * 1000000 * ${stretch/./} / 10))
    now=$(date +%s%N)
    [ "$due" -le "$now" ] || sleep "$(awk "BEGIN { print ($due - $now) / 1e9 }")"
    kill -0 "$game" 2>/dev/null || fail "the game ended at $at ms of the walk"
    position=$(awk "BEGIN { printf \"%d %d\", $x * $scale, $y * $scale }")
    case $touch in
        move) xdotool mousemove $position ;;
        press) xdotool mousemove $position mousedown 1 ;;
        release) xdotool mousemove $position mouseup 1 ;;
    esac
done <"$folder/touches"

sleep 3
import -silent -window root -crop 1000x600+0+0 "/tmp/replay-$level.png"
close_game
echo "replay of $level: done; compare /tmp/replay-$level.png with /tmp/replay-$level-walk.png"
