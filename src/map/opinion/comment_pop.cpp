/*
 * Takes a star rating from the tap to the close. Four or five stars go through a network probe and
 * then the device's review, which is first prepared and then launched; fewer stars emit a signal
 * instead. Each path from OnRate ends in Finish, which counts the close before it takes the popup
 * away, and a step that fails goes there early.
 */
#include "map/opinion/comment_pop.h"

#include "engine/core/device/device_services.h"
#include "engine/engine.h"
#include "framework/config/gameplay_constants.h"
#include "framework/dates.h"
#include "services/backend/backend_events.h"
#include "services/network.h"

namespace orbwright {
namespace {

constexpr int kHighestLowRating = 3;

}  // namespace

void CommentPop::Bind(Fields& fields) {
    Popup::Bind(fields);
    fields.Required("starList", starList);
    fields.Required("controls", controls);
    fields.Handler("ShowStar", [this](int index) { ShowStar(index); });
    fields.Handler("OnRate", [this] { OnRate(); });
    fields.Handler("OnCloseButtonPressed", [] { OnCloseButtonPressed(); });
    fields.Handler("SetClose", [this] { SetClose(); });
}

void CommentPop::OnStart() {
    Popup::OnStart();
    Track(SendRateOpen{});
}

// Index 2 lights the first three stars and sets starNum to 3, the highest rating that still counts
// as low. Until a star is tapped, starNum keeps its initial 5 and counts as high.
void CommentPop::ShowStar(int index) {
    starNum = index + 1;
    for (int i = 0; i < std::ssize(starList); ++i) starList[i]->SetActive(i <= index);
}

void CommentPop::OnRate() {
    // Every way on from here counts a close, and a second one would end the offers a day early.
    controls->interactable = false;
    if (starNum > kHighestLowRating) {
        Start(NetWorkTool::PingGoogle({*this, [this](bool reachable) { OnProbed(reachable); }}));
        return;
    }
    OnOpenRete.Emit();
    Finish();
}

void CommentPop::OnProbed(bool reachable) {
    LogInfo("Ping Google:{}", reachable);
    if (!reachable) return Finish();
    Track(SendRatePressed{});
    LogInfo("google rate");
    Device().RequestReview({*this, [this](const ReviewAnswer& answer) { OnReviewPrepared(answer); }});
}

void CommentPop::OnReviewPrepared(const ReviewAnswer& answer) {
    // A failed preparation has nothing to launch, so it ends like a failed review: logged, with
    // google_rate left unset.
    if (answer.Failed()) return OnReviewEnded(answer);
    Device().LaunchReview(answer.reviewInfo, {*this, [this](const ReviewAnswer& end) { OnReviewEnded(end); }});
}

void CommentPop::OnReviewEnded(const ReviewAnswer& answer) {
    if (answer.Failed()) {
        LogError("{}", answer.error);
    } else {
        Store().SetInt(GameplayConstants::google_rate, 1);
    }
    Finish();
}

// A stored 0 means not closed yet. The first close stores the current time, and a later one finds
// it nonzero and stores kNeverAgain.
void CommentPop::OnCloseButtonPressed() {
    Track(SendRateClose{});
    const bool closedBefore = Store().GetInt(GameplayConstants::google_rate_Time) != 0;
    Store().SetInt(GameplayConstants::google_rate_Time, closedBefore ? kNeverAgain : TimeHelper::GetTimeSecond());
}

void CommentPop::Finish() {
    OnCloseButtonPressed();
    SetClose();
}

}  // namespace orbwright
