// One line of quests: a chain of rising goals for the same measure.
#pragma once

#include <string>

#include "core/enums/ProgressEnums.h"
#include "platform/List.h"
#include "platform/render/Sprite.h"
#include "platform/text/Text.h"

namespace ff {

struct QuestData {
    Text GetName() const { return Tr(name); }
    /// "XXX" stands for the goal.
    Text GetDescription() const { return Tr(description); }

    std::string name;
    std::string description;
    EQuestType questType{};
    Sprite icon;
    Sprite iconMini;
    float iconScale = 1;
    /// The goal of each level.
    List<int> amountRequiredList;
    bool isDisabled = false;
    /// The quest is listed once that upgrade has that level.
    EUpgradeType unlockConditionType = EUpgradeType::None;
    int unlockConditionLevel = 0;
    /// Open quests are listed by rank, lowest first: by the percent still missing, by the size of the goal, or
    /// (with neither flag) by the amount still missing. The offset is added.
    bool usePercentageCheckGap = false;
    bool cardSupplyCheckGap = false;
    int gapOffsetAmount = 0;
};

} // namespace ff
