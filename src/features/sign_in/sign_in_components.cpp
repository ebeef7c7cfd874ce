/*
 * Hands the calendar popup, its views and the hub's button to the registry in one call.
 */
#include "features/sign_in/sign_in_components.h"

#include "features/sign_in/sign_in_views.h"
#include "features/sign_in/signin_pop.h"

namespace orbwright {

void RegisterSignInComponents(ComponentRegistry& registry) {
    registry.Add<SigninPop, SignBtnItem, SignBoxNode, SignBoxTips, SignNode>();
}

}  // namespace orbwright
