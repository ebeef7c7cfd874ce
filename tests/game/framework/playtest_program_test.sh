#!/bin/bash
# The playtest program itself: its options, its answers and its exit status. The argument is the program.
set -euo pipefail
playtest=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

printf '# a comment\n\nput num_coins int 31\n' | "$playtest" --data-dir "$scratch/data" >"$scratch/answers"
[[ $(<"$scratch/answers") == '{"ok":true}' ]]

mkdir -p "$scratch/assets/config"
echo '{"maxLevel": 0}' >"$scratch/assets/config/GameConfiguration.json"
status=0
echo launch | "$playtest" --data-dir "$scratch/data" --assets "$scratch/assets" >"$scratch/answers" || status=$?
[[ $status == 1 ]]
grep -q '"ok":false.*GameConfiguration.json.*maxLevel' "$scratch/answers"

printf 'launch\nstate\n' | "$playtest" --data-dir "$scratch/data" >"$scratch/answers"
grep -q '"scene":"Start".*"coins":31' "$scratch/answers"

echo memory | "$playtest" >"$scratch/answers"
grep -qE '^\{"ok":true,"live":[1-9][0-9]*,"resident":[1-9][0-9]*\}$' "$scratch/answers"
