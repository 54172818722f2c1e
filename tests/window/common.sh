# What the window scripts share: a virtual display of their own, a fresh data folder, and the game in a window of
# 1000 by 600 at the top left. A script sets `program` and `name`, then sources this file with its own arguments,
# before it does anything else: the script starts again on a display of its own.

if [ "${WINDOW_TEST_DISPLAY:-}" != 1 ]; then
    export WINDOW_TEST_DISPLAY=1
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x800x24' "$0" "$@"
fi

folder=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; rm -rf "$folder"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_CONFIG_HOME=$folder SDL_AUDIODRIVER=none
touch "$folder/errors"

fail() {
    echo "$name: $1" >&2
    cat "$folder/errors" >&2
    exit 1
}

# await WHAT COMMAND...
await() {
    local deadline=$((SECONDS + 90))
    until "${@:2}"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for $1"
        [ $SECONDS -lt $deadline ] || fail "gave up waiting for $1"
        sleep 0.3
    done
}

measure() { import -silent -window root miff:- | convert - -format "$1" info:; }
has_picture() { [ "$(measure %k)" -gt 500 ]; }

start_game() {
    "$program" --data "$folder/data" 2>"$folder/errors" &
    game=$!
    await "a picture" has_picture
    xdotool search --onlyvisible --name '^Vantorels$' windowmove 0 0 windowsize 1000 600
}

close_game() {
    kill -TERM "$game"
    wait "$game" || fail "closing gave exit code $?"
    game=
}
