#!/usr/bin/env bash
# scripts/tour.sh OUT [BUILD [STOP]]
#
# Tours every scene and every popup that a player can reach, by taps, and writes a screenshot of each to OUT as
# NN-name.png, then OUT/contact.png, a sheet of them all. Each stop is a fresh run of BUILD/playtest (build by
# default) from a save that has opened its feature; the first command that fails ends the tour with its answer. Given
# a STOP, only the stops whose name holds that text run. docs/playtest.md has more.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
out=$1
build=${2:-build}
only=${3:-}
# TOUR_PICTURES=0 takes the same steps without a picture, to prove only that they all still succeed.
pictures=${TOUR_PICTURES:-1}
mkdir -p "$out"
[[ -n $only ]] || rm -f "$out"/[0-9][0-9]-*.png "$out/contact.png"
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
winnable 30
winnable 11
hopeless 17
hopeless 44
# A painting that the first shot finishes.
printf %s '{"Number": 58, "NumBubbles": 3, "AvailableColors": ["Red", "Green"], "ShootTiles": ["RedBubble"],
    "Type": "PaintColor", "ColorSprite": "PaintColor2", "PaintPositon": [0, 0], "BoxIcon": "PaintColor2-done",
    "paintColors": [{"ColorType": "Red", "Count": 2}], "Tiles": ["G G G G G G G G G G G", "G G G G R R G G G G"]}' \
    >"$scratch/assets/levels/58.json"

# stop NAME: runs the commands on standard input in a game of its own. `shot NAME` takes the next numbered screenshot,
# `settled` is a player's save past the greetings of the day, to be followed by its `put`s and `launch`,
# `holiday-entered` is such a save on a day of the holiday event, its greeting already seen, `no-carry-items` empties
# the item slots, and `into-level` goes from the hub's Play button to a board at rest.
stop() {
    local name=$1 line command answer
    local -a commands=()
    while IFS= read -r line; do
        case "$line" in
            shot\ *)
                shots=$((shots + 1))
                [[ $pictures == 0 ]] || commands+=("screenshot $out/$(printf '%02d' "$shots")-${line#shot }.png")
                ;;
            into-level)
                commands+=("tap PlayButton" "until popup StartGamePopup" "wait 0.5" "tap Play" "until scene GameScreen"
                    "until ready")
                ;;
            holiday-entered)
                commands+=("clock 2026-11-25T10:00:00" "put sign_day_1789 int 1" "put freeCoinsPop int 1"
                    "put spinPop int 1" "put is_buy_newcomer_package int 1" "put thanks_reset_day int 1789"
                    "put thanks_open_enter_day int 1789" "put thanks_open_start_day int 1789")
                ;;
            no-carry-items) commands+=("put carryItem_1 int 0" "put carryItem_2 int 0" "put carryItem_3 int 0") ;;
            settled)
                commands+=("put sign_day_795 int 1" "put freeCoinsPop int 1" "put spinPop int 1"
                    "put is_buy_newcomer_package int 1" "put thanks_open_enter_day int 795" "put google_rate_Key int 1")
                ;;
            *) commands+=("$line") ;;
        esac
    done
    [[ -z $only || $name == *$only* ]] || return 0
    rm -rf "$scratch/data"
    coproc game { "$build/playtest" --data-dir "$scratch/data" --assets "$scratch/assets" 2>"$scratch/log"; }
    for command in "${commands[@]}"; do
        printf '%s\n' "$command" >&"${game[1]}"
        IFS= read -r answer <&"${game[0]}" || answer='(no answer: the game ended)'
        [[ $answer == '{"ok":true'* ]] && continue
        printf 'tour: the stop "%s" failed at "%s": %s\n' "$name" "$command" "$answer" >&2
        exec {game[1]}>&-
        wait "$game_PID" || true
        tail -5 "$scratch/log" >&2
        exit 1
    done
    exec {game[1]}>&-
    if ! wait "$game_PID"; then
        printf 'tour: the stop "%s" ended with a fault:\n' "$name" >&2
        tail -5 "$scratch/log" >&2
        exit 1
    fi
}

stop "first start" <<'STOP'
launch
wait 0.6
shot start
until scene GameScreen
until ready
wait 0.5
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
purchase ok
tap Buy
until popup ShowAwardTips
wait 1
shot level-bag-bought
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
put next_level int 34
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
until popup LevelGoalsPopup
wait 1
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

stop "a won level" <<'STOP'
settled
put google_rate_Key int 0
put next_level int 30
launch
until scene LevelScreen
wait 2
into-level
autoplay
until popup GetCoinPigStarPopUp
wait 1
shot pig-star
until popup CommentPop
wait 1
shot rate-us
tap Star3
tap Rate
until popup RatePop
wait 1
shot rate-form
tap CloseButton
wait 1
shot win
tap NextAlone
until scene LevelScreen
STOP

stop "goal box and the low-coins offer" <<'STOP'
settled
put next_level int 11
put hood_key_11 int 2
put num_coins int 50
launch
until scene LevelScreen
wait 2
tap PlayButton
until popup StartGamePopup
wait 0.5
tap Play
until popup DontMissPop
wait 1
shot dont-miss
tap CloseButton
until scene GameScreen
until popup GuidePop
wait 1.5
shot boss-lesson
tap GuideClose
wait 1
until ready
autoplay
until popup WinPopup
until popup GoalBoxPopup
wait 3
shot goal-box
STOP

stop "a lost level" <<'STOP'
settled
put next_level int 17
no-carry-items
launch
until scene LevelScreen
wait 2
into-level
shoot 88
until popup OutOfBubblesPopup
wait 1
shot out-of-shots
tap ClosePop
wait 0.8
shot out-of-shots-warning
tap ClosePop
until popup LosePopup
wait 1
shot lose
tap OnSendLevelScreen
until scene LevelScreen
STOP

stop "giving up late in the campaign" <<'STOP'
settled
put next_level int 44
no-carry-items
launch
until scene LevelScreen
wait 2
into-level
shoot 88
until popup OutOfBubblesPopup
tap ClosePop
wait 0.8
tap ClosePop
wait 1.5
shot giving-up-offer
STOP

stop "city" <<'STOP'
settled
put next_level int 31
put cityBookNum1 int 1
put cityIsComplete1 int 1
put cityBookNum2 int 10
put num_coins int 25
put open_dragon_one int 1
put dragon_open_0 int 2
put AawardLingqvList string 1,2,3,4,5,6,7,8
launch
until scene LevelScreen
wait 2
tap CityTitle
until popup StarCityPop
wait 1
shot star-city
tap CloseButton
wait 1
tap CityButton
until scene CityScreen
wait 1.5
shot city
tap InfoButton
until popup CityDataPop
wait 1
shot city-data
tap Ok
wait 1
tap 260 1810
until popup DragonPopup
wait 1
shot dragon
tap Ok
wait 1
press 150 1680
move 150 1680
move 150 1500
move 540 1150
release
wait 1.5
shot dragon-exploring
tap OnClickTimeBtn
until popup BuyDragonExploreTimePopup
wait 1
shot dragon-explore-time
tap CloseButton
wait 1
tap 338 1362
STOP

stop "first dragon" <<'STOP'
put sign_day_795 int 1
put dragon_drop_num int 1
put cityIsComplete1 int 1
put cityBookNum1 int 1
put AawardLingqvList string 1
put next_level int 25
launch
until scene CityScreen
wait 12
shot city-guide
tap 150 1710
wait 5
tap BackButton
until scene LevelScreen
wait 2
tap PlayButton
until popup StartGamePopup
wait 1
shot level-start-with-dragon
STOP

stop "a dragon to hire" <<'STOP'
settled
put next_level int 31
put cityBookNum1 int 1
put cityIsComplete1 int 1
put open_dragon_one int 1
put dragon_open_0 int 2
put AawardLingqvList string 1,2,3,4,5,6,7,8
launch
until scene LevelScreen
wait 2
tap PlayButton
until popup StartGamePopup
wait 1
shot level-start-dragon-for-hire
tap 340 1400
until popup DragonInfoPopup
wait 1
shot dragon-info
STOP

stop "first building" <<'STOP'
settled
put next_level int 30
put cityBookNum1 int 1
launch
until scene LevelScreen
wait 2
tap CityButton
until scene CityScreen
wait 1.5
shot city-first-build
tap BuildButton
wait 2.5
shot city-building
STOP

stop "city award" <<'STOP'
settled
put next_level int 30
put cityBookNum1 int 1
put cityIsComplete1 int 1
launch
until scene LevelScreen
wait 2
tap CityButton
until popup CityAwardTips
wait 1.5
shot city-award
STOP

stop "finished painting" <<'STOP'
settled
put next_level int 58
launch
until scene LevelScreen
wait 2
into-level
shoot 90
until popup PaintBoxPopup
wait 1.5
shot paint-box
STOP

stop "ads offer" <<'STOP'
settled
put next_level int 42
put screen_request_times int 2
put screen_request_time string 1709719200
launch
until scene LevelScreen
wait 2
tap PlayButton
until popup StartGamePopup
wait 0.5
tap Play
until popup RemoveAdsPop
wait 1
shot remove-ads
STOP

stop "boosters after a loss" <<'STOP'
settled
put next_level int 42
put lately_lost_level int 42
launch
until scene LevelScreen
wait 2
tap PlayButton
until popup StartGamePopup
wait 0.5
tap Play
until popup StimulatePromptPop
wait 1
shot boosters-offer
STOP

stop "boss level" <<'STOP'
settled
put next_level int 50
launch
until scene LevelScreen
wait 2
tap PlayButton
until popup StartGamePopup
wait 1
shot boss-level-start
tap Play
until scene GameScreen
until ready
shot boss-level
shoot 80
wait 0.4
shot boss-level-shot
STOP

stop "paint level" <<'STOP'
settled
put next_level int 40
launch
until scene LevelScreen
wait 2
into-level
shot paint-level
shoot 75
wait 0.5
shot paint-level-shot
STOP

stop "new bubble and goals" <<'STOP'
settled
put next_level int 5
launch
until scene LevelScreen
wait 2
tap PlayButton
until popup StartGamePopup
wait 0.5
tap Play
until popup NewBubblePopup
wait 1
shot new-bubble
STOP

stop "medal level" <<'STOP'
settled
put next_level int 32
launch
until scene LevelScreen
wait 2
tap PlayButton
until popup StartGamePopup
wait 0.5
tap Play
until popup HoodGoalsPopup
wait 1
shot medal-goals
STOP

stop "pass card" <<'STOP'
settled
put next_level int 30
put start_pass_card_time string 1709632800
put PASS_CARD_KEY int 8
launch
until scene LevelScreen
wait 2
tap OnButtonPassCar
until popup Pass_cardPopup
wait 2
shot pass-card
STOP

stop "holiday event" <<'STOP'
clock 2026-11-25T10:00:00
put sign_day_1789 int 1
put freeCoinsPop int 1
put spinPop int 1
put is_buy_newcomer_package int 1
put google_rate_Key int 1
put next_level int 30
put num_coins int 1000
launch
until popup ThanksEnter
wait 1
shot holiday-greeting
tap OnGoBtnClick
until popup StartThanksGamePopup
wait 1
shot holiday-level-start
tap OnPlayButtonPressed
until scene GameScreen
until ready
shot cooking-level
autoplay
until popup StartThanksGamePopup
wait 1
shot holiday-level-won
STOP

stop "holiday gift" <<'STOP'
holiday-entered
put next_level int 30
launch
until scene LevelScreen
wait 2
tap OnButtonClick
until popup ThanksPopup
wait 1.5
shot holiday
tap OnCloseBtn
wait 1
tap OnGiftBtn
until popup ThanksGiftPop
wait 1
shot holiday-gift
STOP

stop "holiday box" <<'STOP'
holiday-entered
put next_level_thanks int 3
put before_level_thanks int 2
put thanks_level_gift_3 int 0
put next_level int 30
launch
until scene LevelScreen
wait 2
tap OnButtonClick
until popup CookingBoxPopup
wait 4
shot holiday-box
STOP

if [[ $pictures == 0 ]]; then
    echo "tour: every step succeeded"
    exit 0
fi
"$build/bake" assets "$out/contact.png" --screens "$out"/[0-9][0-9]-*.png
echo "tour: $shots screenshots and $out/contact.png"
