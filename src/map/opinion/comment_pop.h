// Asks for a rating after a win. A high one leads to the store's review sheet, a low one back to the opener.
#pragma once

#include "engine/core/device/device_services.h"
#include "engine/core/signal.h"
#include "framework/popups/popup.h"

namespace orbwright {

class CommentPop : public Popup {
public:
    // What the stored time of the first close turns into at the second, which ends the offers.
    static constexpr int kNeverAgain = 1;

    void Bind(Fields& fields) override;

    // The index counts from 0.
    void ShowStar(int index);
    void OnRate();
    // Counts a close, however it came about. SetClose takes the popup away.
    static void OnCloseButtonPressed();
    void SetClose() { Close("DX_CommentPop_Close"); }

    // At a low rating.
    Signal<> OnOpenRete;

protected:
    void OnStart() override;

private:
    void OnProbed(bool reachable);
    void OnReviewPrepared(const ReviewAnswer& answer);
    void OnReviewEnded(const ReviewAnswer& answer);
    void Finish();

    std::vector<Ref<Object>> starList;
    Ref<Group> controls;
    int starNum = 5;
};

}  // namespace orbwright
