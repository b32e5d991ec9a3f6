#!/bin/sh
# run.sh DRIVER SCRIPT: plays a journey in a fresh folder, which is also where its pictures go.
# A line "# options: ..." in the script adds to the driver's command line.
set -eu
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
# shellcheck disable=SC2046 # The options are meant to be split into words.
"$1" --data data --music music $(sed -n 's/^# options://p' "$2") "$2"
