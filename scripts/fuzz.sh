#!/usr/bin/env bash
# scripts/fuzz.sh short|long [NAME...]   runs the fuzzers (all, or those named, such as "level"): each some seconds, or
#                                        ten minutes for long; FUZZ_SECONDS sets another time. docs/testing.md says more.
# Each starts from seeds made from the shipped assets, a rich save and a few recorded replies, and from the corpus that
# earlier runs kept in build/sanitize/fuzz/corpus. What one finds is left in build/sanitize/fuzz/found.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/common.sh

all=(level config template store_file stored_values backend)
case "${1:-}" in
    short) seconds=${FUZZ_SECONDS:-15} ;;
    long) seconds=${FUZZ_SECONDS:-600} ;;
    *)
        sed -n 's/^# \(scripts\/fuzz.sh\)/\1/p' "$0" >&2
        exit 2
        ;;
esac
shift
names=("${@:-${all[@]}}")

build sanitize build/sanitize fuzzers playtest
work=build/sanitize/fuzz
rm -rf "$work/seeds" "$work/found"
mkdir -p "$work/found"
for name in "${all[@]}"; do mkdir -p "$work/seeds/$name" "$work/corpus/$name"; done

# A file with the name of what it stands for on its first line, as the config and template fuzzers read them.
named() { { printf '%s\n' "$1"; cat "$2"; } >"$3"; }

say "Making the seeds"
cp assets/levels/*.json "$work/seeds/level/"
for file in assets/config/*.json; do
    record=$(basename "$file" .json)
    named "$record" "$file" "$work/seeds/config/$record"
done
while IFS= read -r file; do
    name=${file#assets/}
    name=${name#templates/}
    name=${name%.xml}
    named "$name" "$file" "$work/seeds/template/${name//\//_}"
done < <(find assets/templates assets/scenes -name '*.xml')
cp tests/fuzz/replies/* "$work/seeds/backend/"
rm -rf "$work/rich"
# The optimised build plays the save faster, where there is one.
playtest=build/playtest
[ -x "$playtest" ] || playtest=build/sanitize/playtest
{ grep -vE '^(#|$)' tests/game/framework/rich_save.txt; echo store; } |
    "$playtest" --data-dir "$work/rich" 2>/dev/null | tail -n 1 |
    sed -e 's/^{"ok":true,"store"://' -e 's/}$//' >"$work/seeds/stored_values/rich.json"
cp "$work/rich/save.db" "$work/seeds/store_file/rich.db"
: >"$work/seeds/store_file/empty.db"

run() {
    local name=$1
    "build/sanitize/${name}_fuzzer" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -close_fd_mask=2 \
        -print_final_stats=1 -artifact_prefix="$work/found/$name-" "$work/corpus/$name" "$work/seeds/$name" \
        >"$work/$name.log" 2>&1
}

say "Fuzzing for $seconds s each: ${names[*]}"
failed=()
pids=()
for name in "${names[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "${JOBS:-$(nproc)}" ]; do wait -n || true; done
    run "$name" &
    pids+=("$!")
done
for index in "${!names[@]}"; do
    name=${names[$index]}
    if ! wait "${pids[$index]}"; then failed+=("$name"); fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log")
    added=$(sed -n 's/^stat::new_units_added: *//p' "$work/$name.log")
    printf '%-14s %9s runs, %5s new, corpus %5s\n' "$name" "${runs:-?}" "${added:-?}" \
        "$(find "$work/corpus/$name" -type f | wc -l)" >&2
done

if [ ${#failed[@]} -gt 0 ]; then
    for name in "${failed[@]}"; do
        say "The $name fuzzer found something:"
        grep -E 'Unsound|ERROR|SUMMARY|Test unit written' "$work/$name.log" >&2 || tail -n 30 "$work/$name.log" >&2
    done
    say "Replay one with build/sanitize/NAME_fuzzer FILE"
    exit 1
fi
