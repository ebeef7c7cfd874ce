// When a win is followed by the request for a rating: on two different days at most.
#include "engine/core/device/store.h"
#include "framework/config/gameplay_constants.h"
#include "framework/dates.h"
#include "framework/profile/temp_data_manager.h"
#include "levelscreen/game_screen.h"
#include "map/opinion/comment_pop.h"

namespace orbwright {
namespace {

// Despite its name: whether the request was last closed before today, or never.
bool isSameDay() {
    return TimeHelper::DayOfSecond(Store().GetInt(GameplayConstants::google_rate_Time)) < TimeHelper::GetTimeDay();
}

bool IsRatingSettled() {
    return Store().GetInt(GameplayConstants::google_rate) > 0 ||
           Store().GetInt(GameplayConstants::google_rate_Time) == CommentPop::kNeverAgain;
}

}  // namespace

void GameScreen::OpenCommentPop() {
    if (TempData().EnterThanksLevel || Number() < GameplayConstants::google_Rate) return;
    if (IsRatingSettled() || !isSameDay()) return;
    OpenPopup<CommentPop>("Popups/CommentPop", [this](CommentPop& popup) {
        popup.OnOpenRete.Connect(*this, [this] { OpenPopup("Popups/RatePop"); });
    });
}

}  // namespace orbwright
