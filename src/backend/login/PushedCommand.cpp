#include "backend/login/PushedCommand.h"

#include "backend/calls/ServerText.h"
#include "core/events/AccountEvents.h"
#include "core/events/CardEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ShopEvents.h"
#include "core/state/CPlayerData.h"
#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/Tables.h"
#include "platform/Log.h"

#include <optional>

namespace ff {
namespace {

constexpr int kFinishedTutorialIndex = 5;
/// A plain and a foil pack of each rarity.
constexpr int kPackTypeCount = 2 * kRarityCount;

// The most that one command gives. A typing slip of a few digits more would otherwise freeze the game or fill a count
// beyond what it can show.
/// Of the shown notation: a million of them is a thousand of the next.
constexpr int kMostCoins = 999'999;
/// The most that a count shows whole.
constexpr int kMostCards = 9'999;
/// What the fullest pack storage holds (5, with 20 levels of one and 10 of five) and the game opens at once.
constexpr int kMostPacks = 75;

/// The name is field 0. Each command returns whether its arguments were in range.
using Fields = List<std::string_view>;

/// A count of coins, cards or packs to give: there is no taking them away by command.
std::optional<int> AmountIn(std::string_view field, int most) {
    const int amount = IntOrZero(field);
    return amount > 0 && amount <= most ? std::optional(amount) : std::nullopt;
}

/// Fame, destiny and store points: a negative amount takes some away, and the balance stops at nothing by its own
/// rule, so support can correct a balance this way. Neither way goes beyond the most the balance holds.
std::optional<int> ChangeIn(std::string_view field, int most) {
    const int amount = IntOrZero(field);
    return amount != 0 && amount >= -most && amount <= most ? std::optional(amount) : std::nullopt;
}

template <class Record, int kMost>
bool AddAmount(const Fields& fields) {
    const std::optional<int> amount = ChangeIn(fields[1], kMost);
    if (amount)
        CEventManager::QueueEvent(Record(*amount, false));
    return amount.has_value();
}

bool AddCoin(const Fields& fields) {
    const auto notation = static_cast<ENumberNotation>(IntOrZero(fields[2]));
    const std::optional<int> amount = AmountIn(fields[1], kMostCoins);
    if (!amount || notation < ENumberNotation::None || notation > ENumberNotation::Qz)
        return false;
    CEventManager::QueueEvent(CEventPlayer_AddCoin({notation, static_cast<float>(*amount)}, false));
    return true;
}

bool AddGhostCard(const Fields& fields) {
    const auto monster = static_cast<EMonsterType>(IntOrZero(fields[1]));
    // More copies than the top level asks for would add nothing.
    const std::optional<int> amount = AmountIn(fields[2], Tables::Monsters().m_GhostCardLevelUpRequirementList.back());
    if (!amount || monster < EMonsterType{1} || Tables::Monsters().GetGhostCardData(monster) == nullptr)
        return false;
    CPlayerData::AddGhostCard(monster, false, true, *amount);
    return true;
}

bool AddCardPack(const Fields& fields) {
    const std::optional<int> amount = AmountIn(fields[1], kMostPacks);
    const int packType = IntOrZero(fields[2]);
    if (!amount || packType < 0 || packType >= kPackTypeCount)
        return false;
    CEventManager::QueueEvent(CEventPlayer_CustomCallAddCardPack(
        packType, *amount > 1, *amount, IntOrZero(fields[3]) > 0, CEventPlayer_CustomCallAddCardPack::kCommandCode));
    return true;
}

bool AddCard(const Fields& fields) {
    const int number = IntOrZero(fields[2]);
    const auto monster = static_cast<EMonsterType>(number);
    const int border = IntOrZero(fields[3]);
    const bool isCard = (number >= 1 && number <= kMonsterCount) || IsAncientArtifact(monster);
    const std::optional<int> amount = AmountIn(fields[1], kMostCards);
    if (!amount || !isCard || border < 0 || border >= kCardBorderCount)
        return false;
    CPlayerData::AddCard(monster, static_cast<ECardBorderType>(border), IntOrZero(fields[4]) == 1, *amount,
                         IntOrZero(fields[5]) == 1);
    return true;
}

bool SendMessage(const Fields& fields) {
    CEventManager::QueueEvent(CFabEvent_SendCustomMessage(std::string(fields[1])));
    return true;
}

struct Command {
    std::string_view name;
    int fieldCount;
    bool (*run)(const Fields&);
};

constexpr Command kCommands[] = {
    {"AddCoin", 3, AddCoin},
    {"AddFame", 2, AddAmount<CEventPlayer_AddFame, CPlayerData::kMaxFame>},
    {"AddDP", 2, AddAmount<CEventPlayer_AddDP, CPlayerData::kMaxDestinyPoints>},
    {"AddStorePoint", 2, AddAmount<CEventPlayer_AddStorePoint, CPlayerData::kMaxStorePoints>},
    {"AddGhostCard", 3, AddGhostCard},
    {"AddCardPack", 4, AddCardPack},
    {"AddCard", 6, AddCard},
    {"Message", 2, SendMessage},
};

void MarkNewsletterReward() {
    if (CPlayerData::m_ClaimedNewsletterGemReward)
        return;
    CPlayerData::m_ClaimedNewsletterGemReward = true;
}

bool RunWithArguments(const Fields& fields) {
    const auto command = std::ranges::find(kCommands, fields[0], &Command::name);
    return command != std::end(kCommands) && fields.Count() >= command->fieldCount && command->run(fields);
}

} // namespace

void RunPushedCommand(std::string_view command) {
    if (command == kNewsletterRewardCommand) {
        MarkNewsletterReward();
    } else if (command == "SkipTutorial") {
        CPlayerData::m_TutorialIndex = kFinishedTutorialIndex;
        CPlayerData::m_HasFinishedTutorial = true;
    } else if (command == "ResetQuest") {
        CEventManager::QueueEvent(CEventPlayer_ResetQuest());
    } else if (!command.empty() && !RunWithArguments(SplitText(command, '_'))) {
        Log::Warning("Ignored a pushed command that is unknown, incomplete or out of range: \"{}\"", command);
    }
}

} // namespace ff
