// What each grant hands out. It follows from the function, its parameters and its answer alone, so the goods come out
// the same whether the answer reaches the call that asked, or a later login after the game was stopped. The backend
// declares it; the floor of the goods' own rules implements it (`management/grants/GrantGoods.cpp`).
#pragma once

#include "core/enums/EMonsterType.h"
#include "core/enums/ProgressEnums.h"
#include "core/numbers/BigNumberValue.h"
#include "platform/backend/BackendClient.h"

namespace ff::GrantGoods {

/// The parameters that name the goods, beside those that the function reads itself.
Parameters Upgrade(EUpgradeType upgrade, int upgradeIndex, int fameCost);
Parameters Coins(const BigNumberValue& coins);
/// `run` is the reborn count of the run that claims.
Parameters Quest(EQuestType quest, int run);
/// None for a place outside the top of the board, which earns gems only.
Parameters Champion(EMonsterType champion);
Parameters EventStep(int eventId, int milestone);

/// Hands out what the answer grants. Gems only come with the answer to the call itself: a login takes the backend's
/// balance, which holds them already.
void HandOut(const std::string& function, const Parameters& parameters, const std::string& answer, bool isAnswerToCall);

} // namespace ff::GrantGoods
