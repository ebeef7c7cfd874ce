/*
 * Shows ads and purchases as cards made from templates and turns the player's choice into the
 * answer the game waits for. CardAds::Present and CardPurchases::Buy each open a StandInCard with
 * a function to call when it closes: for an ad that leads to Finish, for a purchase to Charge and
 * a posted result. A banner is a plain object without an answer and stays until HideBanner.
 */
#include "platform/stand_ins/cards.h"

#include "engine/core/device/platform.h"
#include "engine/core/log.h"
#include "engine/core/shared_state.h"
#include "engine/motion/routine.h"
#include "engine/render/text/text.h"
#include "engine/scene/fields.h"
#include "engine/scene/runtime.h"

namespace orbwright::platform {
namespace {

class StandInCard : public Component {
public:
    void Bind(Fields& fields) override {
        fields.Required("message", message);
        fields.Handler("Accept", [this] { Close(true); });
        fields.Handler("Decline", [this] { Close(false); });
    }

    static Ref<StandInCard> Open(std::string_view templateName, std::function<void(bool accepted)> closed) {
        const auto card = Instantiate(templateName)->Get<StandInCard>();
        card->Self().KeepAcrossScenes();
        card->onClosed = {*card, std::move(closed)};
        Runtime::Current().HoldTime(*card);
        return card;
    }

    Routine CountDown(int seconds) {
        for (; seconds > 0; --seconds) {
            message->Set(fmt::format("Reward in {}", seconds));
            // The open card holds the game's time, so the countdown has to wait in real seconds.
            co_await RealSeconds(1);
        }
        Close(true);
    }

    Ref<Text> message;

private:
    void Close(bool accepted) {
        onClosed.CallOnce(accepted);
        Self().Destroy();
    }

    Callback<bool> onClosed;
};

}  // namespace

void CardAds::Present(AdFormat format) {
    constexpr int kRewardedSeconds = 3;
    if (format == AdFormat::Banner) {
        if (!banner) banner = Instantiate("StandIns:Banner");
        banner->KeepAcrossScenes();
        return;
    }
    const auto card = StandInCard::Open(fmt::format("StandIns:{}", EnumName(format)),
                                        [this, format](bool watched) { Finish(format, watched); });
    // Left alone, the card shows 3, 2 and 1 and then closes as watched; Decline before that closes
    // it as not watched, which earns no reward.
    if (format == AdFormat::Rewarded) card->Start(card->CountDown(kRewardedSeconds));
}

void CardAds::HideBanner() {
    if (banner) std::exchange(banner, {})->Destroy();
}

void CardPurchases::Buy(const Product& product, Callback<PurchaseResult> done) {
    const auto card = StandInCard::Open("StandIns:Purchase", [this, done, product](bool confirmed) {
        // The charge is recorded before the answer is posted, so a game that ends in between still
        // finds the purchase among the unfinished ones.
        if (confirmed) Charge(product);
        Shared<AnswerQueue>().Post(
            [done, confirmed] { done(confirmed ? PurchaseResult::Bought : PurchaseResult::Cancelled); });
    });
    card->message->Set(fmt::format("{}\n{}", product.title, product.price));
}

void RegisterStandInComponents(ComponentRegistry& registry) { registry.Add<StandInCard>(); }

}  // namespace orbwright::platform
