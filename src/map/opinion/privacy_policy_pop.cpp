#include "map/opinion/privacy_policy_pop.h"

#include "engine/engine.h"

namespace orbwright {
namespace {

// Says that the notice was answered, not how.
constexpr std::string_view kAnsweredKey = "privacyPolicy";

}  // namespace

void PrivacyPolicyPop::Bind(Fields& fields) {
    fields.Handler("OnClickConfirm", [this] { OnClickConfirm(); });
    fields.Handler("OnCloseButtonPressed", [this] { OnCloseButtonPressed(); });
}

void PrivacyPolicyPop::Answer(bool agreed) {
    Store().SetInt(kAnsweredKey, 1);
    closeCallBack(agreed);
    Self().SetActive(false);
}

}  // namespace orbwright
