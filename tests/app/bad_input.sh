#!/bin/bash
# bad_input.sh GAME DRIVER: each way of starting the programs wrongly ends with one clear line and a failure.
set -u
game=$1 driver=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit
export XDG_DATA_HOME=$folder
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
status=0

# refuses TEXT COMMAND...
refuses() {
    local text=$1 said
    shift
    if said=$("$@" 2>&1 </dev/null) || [[ $said != *"$text"* || $said == *$'\n'* ]]; then
        printf '%s\n  should fail with one line that holds "%s", but said: %s\n' "$*" "$text" "$said"
        status=1
    fi
}

echo '{"privacyUrl":' >broken.json
for program in "$game" "$driver -"; do
    refuses 'unknown option --fast' $program --fast
    refuses '--size cannot be' $program --size 540
    refuses '--data needs DIR' $program --data
    refuses 'cannot write to the data folder' $program --data broken.json/data
    refuses 'broken.json is not a JSON object' $program --settings broken.json
done
refuses 'harrowmede-drive' "$game"
refuses 'OpenGL' env SDL_VIDEODRIVER=dummy "$game"
refuses 'SCRIPT is missing' "$driver"
refuses 'cannot read the script' "$driver" missing.drive
refuses 'there is no scene Moon' "$driver" --scene Moon -

# The first answer shows that this driver holds the data folder; it keeps it until its input ends.
coproc holder { "$driver" --scene Empty -; }
holder_pid=$!
echo state >&"${holder[1]}"
read -r _ <&"${holder[0]}"
refuses "$folder" "$driver" --scene Empty -
exec {holder[1]}>&-
wait "$holder_pid" || status=1

exit $status
