#!/bin/sh
# Runs the command on the X server of DISPLAY under the window manager openbox, which decides
# whether a maximized window stays maximized (without one, X has no maximized windows). The
# window manager keeps its files in a folder of its own and ends with the command.
home=$(mktemp -d) || exit 1
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" openbox --sm-disable >/dev/null 2>&1 &
wm=$!
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
rm -rf "$home"
exit $status
