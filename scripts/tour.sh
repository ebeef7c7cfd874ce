#!/usr/bin/env bash
# scripts/tour.sh OUT [BUILD]
#
# Tours every scene and every popup that a player can reach, by taps, and writes a screenshot of each to OUT as
# NN-name.png, then OUT/contact.png, a sheet of them all. Each stop is a fresh run of BUILD/playtest (build by default)
# from a save that has opened its feature; a stop whose command fails ends the tour with its answers shown.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
out=$1
build=${2:-build}
mkdir -p "$out"
rm -f "$out"/[0-9][0-9]-*.png "$out/contact.png"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
shots=0

# A level of two shots that the first one wins, and one whose only shot loses.
mkdir -p "$scratch/assets/levels"
winnable() {
    printf '{"Number": %s, "NumBubbles": 2, "AvailableColors": ["Red", "Blue"], "ShootTiles": ["RedBubble"],
             "Tiles": ["R R R R R R R R R R R"]}\n' "$1" >"$scratch/assets/levels/$1.json"
}
hopeless() {
    printf '{"Number": %s, "NumBubbles": 1, "AvailableColors": ["Red", "Blue"], "ShootTiles": ["RedBubble"],
             "Tiles": ["R R R R R R R R R R R", "B B B B B B B B B B", "B B B B B B B B B B B"]}\n' \
        "$1" >"$scratch/assets/levels/$1.json"
}
winnable 16
hopeless 17

# stop NAME: runs the commands on standard input in a game of its own. `shot NAME` takes the next numbered screenshot,
# and `settled` is a player's save past the greetings of the day, to be followed by its `put`s and `launch`.
stop() {
    local name=$1 line script=""
    while IFS= read -r line; do
        case "$line" in
            shot\ *)
                shots=$((shots + 1))
                line="screenshot $out/$(printf '%02d' "$shots")-${line#shot }.png"
                ;;
            settled)
                line=$'put sign_day_795 int 1\nput freeCoinsPop int 1\nput spinPop int 1\nput is_buy_newcomer_package int 1
put thanks_open_enter_day int 795\nput google_rate_Key int 1'
                ;;
        esac
        script+="$line"$'\n'
    done
    rm -rf "$scratch/data"
    if ! "$build/playtest" --data-dir "$scratch/data" --assets "$scratch/assets" <<<"$script" >"$scratch/answers" \
        2>"$scratch/log"; then
        printf 'tour: the stop "%s" failed:\n' "$name" >&2
        paste -d '\t' <(grep -v '^\s*\(#\|$\)' <<<"$script") "$scratch/answers" | grep -v '{"ok":true}$' >&2 || true
        tail -5 "$scratch/log" >&2
        exit 1
    fi
}

stop "first start" <<'STOP'
launch
wait 0.6
shot start
until scene GameScreen
wait 1.5
shot first-level-lesson
STOP

stop "hub and settings" <<'STOP'
settled
put next_level int 40
launch
until scene LevelScreen
wait 3
shot hub
tap Settings
until popup SettingPopup
wait 1
shot settings
tap OnBubbleBtn
until popup BubbleBrochurePopup
wait 1
shot bubble-brochure
tap CloseButton
wait 1
tap Settings
until popup SettingPopup
wait 0.5
tap OnFeedbackBtn
until popup FeedbackPopup
wait 1
shot feedback
STOP

stop "shop" <<'STOP'
settled
put next_level int 40
launch
until scene LevelScreen
wait 2
tap Coins
until popup BuyCoinsPopup
wait 1
shot shop
STOP

stop "free coins" <<'STOP'
settled
put next_level int 40
ads ok
launch
until scene LevelScreen
wait 2
tap FreeCoins
until popup FreeCoinPopup
wait 1
shot free-coins
tap OnWatchBtn
wait 3
shot free-coins-watched
tap OnWatchBtn
until popup FreeCoinPopupTips
wait 1
shot free-coins-reward
STOP

stop "spin wheel" <<'STOP'
settled
put next_level int 40
ads ok
launch
until scene LevelScreen
wait 2
tap SpinWheel
wait 1
shot spin-wheel
tap SpinButton
wait 6.5
shot spin-wheel-prize
STOP

stop "sign-in calendar" <<'STOP'
put next_level int 30
put freeCoinsPop int 1
put spinPop int 1
put is_buy_newcomer_package int 1
put thanks_open_enter_day int 795
launch
until popup SigninPop
wait 1
shot sign-in
tap Day1
wait 1.2
shot sign-in-claimed
STOP

stop "gold pig" <<'STOP'
settled
put next_level int 30
put goldPigLevelStarTotalNum int 640
launch
until scene LevelScreen
wait 2
tap GoldPig
until popup GoldPigOpenPopUp
wait 1
shot gold-pig
network off
tap BtnBuy
until popup CutOffNetPop
wait 0.6
shot no-network
STOP

stop "level bag" <<'STOP'
settled
clock 2024-03-07T10:00:00 frozen
put sign_day_796 int 1
put next_level int 30
launch
until scene LevelScreen
wait 2
tap LevelBag
until popup LevelBagPopup
wait 1
shot level-bag
STOP

stop "newcomer package" <<'STOP'
settled
put is_buy_newcomer_package int 0
put next_level int 14
launch
until scene LevelScreen
wait 2
tap NewcomerPackage
until popup NewcomerPackagePopup
wait 1
shot newcomer-package
STOP

stop "weekend package" <<'STOP'
settled
clock 2024-03-09T10:00:00
put sign_day_798 int 1
put next_level int 31
launch
until popup WeekendPackagePopup
wait 1
shot weekend-package
STOP

stop "level start and play" <<'STOP'
settled
put next_level int 42
put carryItem_1 int 0
put num_boosters_0 int 0
launch
until scene LevelScreen
wait 2
tap PlayButton
until popup StartGamePopup
wait 1
shot level-start
tap OnInfoBtn
until popup HowToPlayPopup
wait 1
shot how-to-play
tap OnCloseBtn
wait 1
tap Carry1
until popup BuyCarryPopup
wait 1
shot buy-helper
tap CloseButton
wait 1
tap Play
until scene GameScreen
wait 0.5
shot level-goals
until ready
shot level
tap SuperAim
until popup BuyBoostersPopup
wait 1
shot buy-boosters
tap CloseButton
wait 1
tap OnPauseButtonPressed
until popup PausePopup
wait 1
shot pause
tap Quit
until popup ConfirmationPopup
wait 1
shot quit-confirmation
tap Accept
until scene LevelScreen
STOP

"$build/bake" assets "$out/contact.png" --screens "$out"/[0-9][0-9]-*.png
echo "tour: $shots screenshots and $out/contact.png"
