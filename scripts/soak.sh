#!/usr/bin/env bash
# scripts/soak.sh [short|long]   plays the sanitised game (build/sanitize/playtest) for a long time and counts what
# went wrong. It builds saves at many stages by winning levels with the bot, watching the memory of one launch over
# 200 levels, then plays random taps from those saves at many dates and time zones, killing the game at random frames
# and starting it again. `short` is the form that ./check runs. SOAK_JOBS caps the parallel runs; SOAK_SEED, when
# set, gives the runs other draws (and their own folder). See docs/soak.md.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/common.sh

mode=${1:-short}
playtest=$PWD/build/sanitize/playtest
seed=${SOAK_SEED:-0}
out=$PWD/build/soak/$mode${SOAK_SEED:+-$SOAK_SEED}
jobs=${SOAK_JOBS:-${JOBS:-$(nproc)}}
# A sanitiser's finding ends the game with its own status, apart from the playtest's 1 for a refused command.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:exitcode=86}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:exitcode=86}

case "$mode" in
    short) last_chain_level=19 memory_from=5 memory_every=5 runs=6 game_hours=0.5 kills=30 ;;
    long) last_chain_level=349 memory_from=150 memory_every=10 runs=24 game_hours=24 kills=500 ;;
    *)
        sed -n 's/^# \(scripts\/soak.sh\)/\1/p' "$0" >&2
        exit 2
        ;;
esac

# Where each session of a run starts: its time zone and the local wall clock. They cross month and year ends, a
# leap day, daylight saving changes, far time zones, and a clock put back by the player.
scenarios=(
    "spring UTC@2024-03-06T10:00:00 UTC@2024-03-07T09:30:00 Europe/Paris@2024-03-09T22:00:00"
    "leap-day UTC@2024-02-28T23:50:00 Europe/Berlin@2024-02-29T23:55:00 UTC@2024-03-01T00:10:00"
    "holiday America/Chicago@2026-11-25T10:00:00 America/Chicago@2026-11-26T23:59:00 UTC@2026-11-27T06:00:00"
    "year-end America/New_York@2024-12-31T23:50:00 America/New_York@2025-01-01T00:05:00 Asia/Tokyo@2025-01-02T08:00:00"
    "month-end Asia/Kolkata@2025-01-31T23:55:00 Asia/Kolkata@2025-02-01T00:02:00 Europe/London@2025-02-28T23:58:00"
    "dst-spring Europe/Berlin@2024-03-31T01:55:00 Europe/Berlin@2024-03-31T03:05:00 Europe/Berlin@2024-04-01T00:00:00"
    "dst-autumn America/New_York@2024-11-03T01:20:00 America/New_York@2024-11-03T01:50:00 America/Los_Angeles@2024-11-04T00:00:00"
    "far-zones Pacific/Kiritimati@2024-04-05T23:58:00 Pacific/Pago_Pago@2024-04-05T00:30:00 Australia/Lord_Howe@2024-04-07T01:45:00"
    "back-in-time UTC@2024-06-15T12:00:00 UTC@2024-06-14T12:00:00 UTC@2023-12-31T23:59:00"
    "non-leap UTC@2023-02-28T23:58:00 UTC@2023-03-01T00:01:00 Asia/Kathmandu@2023-03-31T23:59:00"
)
if [ "$mode" = short ]; then
    stages=(new level5 level20)
else
    stages=(new level5 level20 level60 holiday level150 city level350)
fi

# ---- Talking to one game at a time, for building saves ------------------------------------------------------------

# open_game DATA LOG: starts a playtest on that store, as a coprocess.
open_game() {
    coproc GAME { TZ=UTC exec "$playtest" --seed 7 --data-dir "$1" 2>>"$2"; }
    game_log=$2
}

# send COMMAND: sends one command and leaves its answer in $answer; the end of the game ends the soak.
send() {
    printf '%s\n' "$1" >>"$out/saves/commands"
    printf '%s\n' "$1" >&"${GAME[1]}"
    if ! IFS= read -r answer <&"${GAME[0]}"; then
        say "The game ended during \"$1\"; see $game_log"
        tail -n 30 "$game_log" >&2
        exit 1
    fi
}

# ask COMMAND: the same, and a refused command ends the soak.
ask() {
    send "$1"
    if [[ $answer != '{"ok":true'* ]]; then
        say "\"$1\" was refused: $answer"
        exit 1
    fi
}

# autoplay: the bot plays the level, and an offer that opens on the board is closed as a player would.
autoplay() {
    local offers
    for ((offers = 0; offers < 5; offers++)); do
        send autoplay
        [[ $answer == *"a popup is in the bot's way"* ]] || break
        ask ui
        for control in CloseButton Close OnCloseButtonPressed ""; do
            [[ -n $control && $answer != *"\"$control\""* ]] || break
        done
        if [ -z "$control" ]; then
            say "The bot cannot close the popup in its way: $answer"
            exit 1
        fi
        ask "tap $control"
        ask "wait 2"
    done
    if [[ $answer != '{"ok":true'* ]]; then
        say "\"autoplay\" was refused: $answer"
        exit 1
    fi
}

# close_game: quits it and waits for the process. Its exit status counts the bot's refusals too, so faults are
# read from the game and leaks from the sanitiser's report.
close_game() {
    local pid=$GAME_PID status=0
    ask state
    if [[ $answer != *'"faults":0'* ]]; then
        say "The game that built the saves counted faults: $answer; see $game_log"
        exit 1
    fi
    ask quit
    exec {GAME[1]}>&-
    wait "$pid" || status=$?
    if [ "$status" -gt 1 ] || grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$game_log"; then
        say "The game that built the saves failed at its exit (status $status); see $game_log"
        exit 1
    fi
}

next_level() {
    ask store
    [[ $answer =~ \"next_level\":([0-9]+) ]] && echo "${BASH_REMATCH[1]}" || echo 1
}

# win_levels LAST: the bot wins every level up to that one, each in turn, trying again after a loss.
win_levels() {
    local last=$1 level tries
    level=$(next_level)
    for (( ; level <= last; level++)); do
        for ((tries = 1; ; tries++)); do
            ask "level $level"
            autoplay
            [[ $answer == *'"won":true'* ]] && break
            if [ "$tries" -ge 12 ]; then
                say "The bot lost level $level $tries times"
                exit 1
            fi
        done
        echo "$level" >>"$out/won"
        if ((level >= memory_from && (level - memory_from + 1) % memory_every == 0)); then sample_memory "$((level - memory_from + 1))"; fi
    done
}

# sample_memory LEVELS: notes what the game holds after that many levels. The playtest's own record of events is
# emptied first, so that only the game is measured.
sample_memory() {
    ask events
    ask memory
    [[ $answer =~ \"live\":([0-9]+).*\"resident\":([0-9]+) ]]
    printf '%s %s %s\n' "$1" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" >>"$out/memory"
}

save_stage() {
    rm -rf "$out/saves/$1"
    cp -r "$out/saves/building" "$out/saves/$1"
}

build_saves() {
    local log=$out/saves/log
    mkdir -p "$out/saves/building"
    : >"$out/memory"
    : >"$out/won"
    open_game "$out/saves/building" "$log"
    ask launch
    ask "until scene GameScreen"
    autoplay
    echo 1 >>"$out/won"
    win_levels 4
    close_game
    save_stage level5
    open_game "$out/saves/building" "$log"
    ask launch
    win_levels 19
    close_game
    save_stage level20
    [ "$last_chain_level" -gt 19 ] || return 0

    open_game "$out/saves/building" "$log"
    ask launch
    win_levels 59
    close_game
    save_stage level60

    # The seasonal event, two of its levels won today.
    cp -r "$out/saves/level60" "$out/saves/holiday-building"
    open_game "$out/saves/holiday-building" "$log"
    ask launch
    for level in 1 2; do
        ask "level Thanks $level"
        autoplay
    done
    close_game
    rm -rf "$out/saves/holiday"
    mv "$out/saves/holiday-building" "$out/saves/holiday"

    open_game "$out/saves/building" "$log"
    ask launch
    win_levels $((memory_from - 1))
    close_game
    save_stage level150

    # Two hundred levels in one launch, the memory sampled every ten.
    open_game "$out/saves/building" "$log"
    ask launch
    sample_memory 0
    win_levels "$last_chain_level"
    close_game
    save_stage level350

    # The city, every building built with all its books.
    save_stage city
    open_game "$out/saves/city" "$log"
    local maxima=(1 2 5 7 10 12 15 20) id
    for id in "${!maxima[@]}"; do
        ask "put cityBookNum$((id + 1)) int ${maxima[id]}"
        ask "put cityIsComplete$((id + 1)) int 1"
    done
    ask launch
    ask "until scene LevelScreen"
    close_game
}

# ---- The monkey runs, each in its own processes -------------------------------------------------------------------

# random_between LOW HIGH: a number with two decimals, from the run's own draws.
random_between() { awk -v low="$1" -v high="$2" -v r="$RANDOM" 'BEGIN { printf "%.2f", low + (high - low) * r / 32767 }'; }

# write_session FILE KILLS SECONDS CLOCK ENDING: the commands of one process: launch, play, kill, launch again, and
# so on, the last play ended by `quit` or by one of the kills.
write_session() {
    local file=$1 kills=$2 seconds=$3 clock=$4 ending=$5 cycle cycles low high quits=0
    [ "$ending" = kill ] || quits=1
    cycles=$((kills + quits))
    # Five cycles in six play, so they share the seconds.
    low=$(awk -v s="$seconds" -v c="$cycles" 'BEGIN { print 0.3 * s / (c * 5 / 6) }')
    high=$(awk -v s="$seconds" -v c="$cycles" 'BEGIN { print 1.7 * s / (c * 5 / 6) }')
    {
        echo "clock $clock"
        echo "ads ok"
        for ((cycle = 1; cycle <= cycles; cycle++)); do
            echo launch
            # One kill in six comes while the game is still starting.
            if ((cycle < cycles || !quits)) && ((RANDOM % 6 == 0)); then
                printf 'wait %s\nstate\nkill\n' "$(random_between 0 3)"
                continue
            fi
            echo "wait 8"
            echo state
            echo "monkey $(random_between "$low" "$high")"
            # The kill falls on any frame, not only where the monkey stops.
            echo "wait $(awk -v f=$((RANDOM % 60)) 'BEGIN { printf "%.4f", f / 60 }')"
            echo state
            if ((cycle < cycles)); then echo kill; else echo "$ending"; fi
        done
    } >"$file"
}

# soak_run INDEX STAGE SCENARIO KILLS SECONDS: one run of three sessions on one store.
soak_run() {
    local index=$1 stage=$2 scenario=$3 kills=$4 seconds=$5
    local dir=$out/runs/$index session zone clock status kills_here entries
    read -ra entries <<<"$scenario"
    rm -rf "$dir"
    mkdir -p "$dir"
    if [ "$stage" = new ]; then mkdir -p "$dir/data"; else cp -r "$out/saves/$stage" "$dir/data"; fi
    echo "$stage ${entries[0]}" >"$dir/about"
    local sessions=$((${#entries[@]} - 1)) done=0
    for ((session = 1; session <= sessions; session++)); do
        local draws=$((seed * 10000 + index * 100 + session))
        RANDOM=$draws
        zone=${entries[session]%@*}
        clock=${entries[session]#*@}
        kills_here=$((kills * session / sessions - done))
        done=$((done + kills_here))
        # A session ends in good order or by a kill, in turn.
        local file=$dir/session$session
        write_session "$file.commands" "$kills_here" "$((seconds / sessions))" "$clock" "$( ((session % 2)) && echo quit || echo kill)"
        status=0
        TZ=$zone "$playtest" --seed "$draws" --data-dir "$dir/data" \
            <"$file.commands" >"$file.answers" 2>"$file.log" || status=$?
        echo "$status" >"$file.status"
        echo "TZ=$zone build/sanitize/playtest --seed $draws --data-dir DATA <$file.commands" \
            >"$file.replay"
    done
}

# judge_session FILE: one line of counts for a session, and every fault that it saw on standard error.
judge_session() {
    local file=$1 status
    status=$(<"$file.status")
    paste -d '\t' "$file.commands" <(cat "$file.answers"; yes '' | head -n "$(wc -l <"$file.commands")") |
        head -n "$(wc -l <"$file.commands")" |
        awk -F '\t' -v status="$status" -v name="$file" -v sanitizer="$(grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$file.log" || true)" -v leaks="$(grep -c 'ERROR: LeakSanitizer' "$file.log" || true)" '
            function problem(text) { problems++; print name ": " text > "/dev/stderr" }
            {
                command = $1; answer = $2
                if (answer == "") { if (!ended) problem("the game ended during line " NR ": " command); ended = 1; next }
                if (answer !~ /^\{"ok":true/) problem("line " NR " (" command "): " answer)
                if (command == "state") {
                    if (match(answer, /"time":[0-9.]+/)) last = substr(answer, RSTART + 7, RLENGTH - 7) + 0
                    if (answer ~ /"scene":"Start"/ && previous ~ /^wait 8/) problem("line " NR ": still starting after 8 s")
                    if (answer !~ /"faults":0/) problem("line " NR ": " answer)
                }
                if (command == "kill" || command == "quit") { seconds += last; last = 0 }
                if (command == "kill") kills++
                if (command == "launch") launches++
                previous = command
            }
            END {
                if (status != 0) problem("exit status " status)
                if (sanitizer > 0) problem(sanitizer " sanitizer reports; see " name ".log")
                printf "%d %d %.1f %d %d\n", kills, launches, seconds, problems + 0, leaks
            }'
    grep -h -m 3 'Fault in' "$file.log" | sed "s|^|$file: |" >&2 || true
}

# ---- The whole soak -----------------------------------------------------------------------------------------------

# All of it is read before it runs, so that the script may be edited while a soak goes on.
main() {
    [ -x "$playtest" ] || build sanitize build/sanitize playtest
    rm -rf "$out"
    mkdir -p "$out/runs"
    started=$SECONDS
    say "Soak ($mode): building saves at ${stages[*]}"
    build_saves
    say "Soak ($mode): saves built in $((SECONDS - started)) s"

    seconds_per_run=$(awk -v h="$game_hours" -v r="$runs" 'BEGIN { printf "%d", h * 3600 / r }')
    for ((index = 0; index < runs; index++)); do
        stage=${stages[index % ${#stages[@]}]}
        scenario=${scenarios[(index * 3 + (index / ${#stages[@]}) * 7) % ${#scenarios[@]}]}
        printf '%s\t%s\t%s\t%s\n' "$index" "$stage" "$scenario" "$((kills * (index + 1) / runs - kills * index / runs))"
    done >"$out/plan"
    export -f soak_run write_session random_between
    export out playtest seed
    say "Soak ($mode): $runs runs, $game_hours hours of game time, $kills kills, $jobs at a time"
    while IFS=$'\t' read -r index stage scenario kills_here; do
        printf '%s\0%s\0%s\0%s\0%s\0' "$index" "$stage" "$scenario" "$kills_here" "$seconds_per_run"
    done <"$out/plan" | xargs -0 -n 5 -P "$jobs" bash -c 'soak_run "$@"' soak_run

    total_kills=0 total_launches=0 total_seconds=0 total_problems=0 total_leaks=0 sessions=0
    for commands in "$out"/runs/*/session*.commands; do
        read -r k l s p leaks < <(judge_session "${commands%.commands}" 2>>"$out/problems")
        total_kills=$((total_kills + k))
        total_launches=$((total_launches + l))
        total_seconds=$(awk -v a="$total_seconds" -v b="$s" 'BEGIN { print a + b }')
        total_problems=$((total_problems + p))
        total_leaks=$((total_leaks + leaks))
        sessions=$((sessions + 1))
    done

    memory_verdict=$(awk -v every="$memory_every" '
        { levels[NR] = $1; live[NR] = $2; resident[NR] = $3 }
        END {
            for (i = 1; i <= NR; i++) printf "  after %3d levels: %7.1f MiB live, %7.1f MiB resident\n", levels[i], live[i] / 1048576, resident[i] / 1048576 > "/dev/stderr"
            if (NR < 10) { print "not judged"; exit }
            # The first fifth warms the caches; the last fifth may hold no more than a tenth more, and 4 MiB.
            n = int(NR / 5); for (i = 2; i < 2 + n; i++) early = live[i] > early ? live[i] : early
            for (i = NR - n + 1; i <= NR; i++) late = live[i] > late ? live[i] : late
            verdict = late > early * 1.1 + 4194304 ? "grows" : "flat"
            printf "%s (%.1f MiB live at first, %.1f MiB at the end)", verdict, early / 1048576, late / 1048576
        }' "$out/memory" 2>"$out/memory-curve")

    {
        echo "Soak ($mode) in $((SECONDS - started)) s of wall time"
        echo "  $runs runs in $sessions processes from ${stages[*]}"
        awk -v s="$total_seconds" 'BEGIN { printf "  %.2f hours of game time\n", s / 3600 }'
        echo "  $total_kills kills, $total_launches launches"
        echo "  $(wc -l <"$out/won") levels won by the bot for the saves, in $(grep -c '^level' "$out/saves/commands") plays"
        echo "  $total_problems problems (faults, crashes, refused commands, stuck games), $total_leaks of them leaks"
        echo "  memory over the levels of one launch: $memory_verdict"
        cat "$out/memory-curve"
    } | tee "$out/report" >&2
    [ "$total_problems" -eq 0 ] && [[ $memory_verdict != grows* ]]
}

main
