/*
 * Rolls thousands of card packs on the real pack screen and holds the counts against the chances
 * the rules should give. Roll opens one pack, the tests read the cards from the screen's rolled
 * lists, and ExpectRate decides whether a count is near enough. The chances depend on the player's
 * static state, such as packs opened, upgrades, reborns, unlocked rooms and owned artifacts, so a
 * test sets that state before it rolls.
 */
#include <set>

#include "cards/packs/OpenPackCardScreen.h"
#include "cards/packs/PackRules.h"
#include "core/enums/ProgressEnums.h"
#include "core/state/CPlayerData.h"
#include "core/tables/MonsterData_Datatome.h"
#include "scene/kit/Stage.h"
#include "shopfloor/inventory/InventoryBase.h"
#include "support/PlayTest.h"

namespace ff {
namespace {

constexpr int kPacks = 4000;

/// A count of events, held against the count that their chance implies.
void ExpectRate(int seen, int tries, double chance) {
    // Allows four standard deviations. For a chance of 0.001 in 12000 tries, 12 are expected and
    // the margin is about 13.9, so up to 25 pass. At a chance of 0 or 1 the deviation vanishes and
    // the count must match, with 0.01 left for rounding errors.
    EXPECT_NEAR(seen, tries * chance, 4 * std::sqrt(tries * chance * (1 - chance)) + 0.01) << "chance " << chance;
}

class PackRoll : public PlayTest {
protected:
    void SetUp() override {
        OpenShop();
        m_Screen = &scene::Stage::Get<OpenPackCardScreen>();
        // Without this every roll would give the tutorial's fixed cards.
        CPlayerData::m_HasFinishedTutorial = true;
    }

    /// One pack, as an opening of its own.
    void Roll(int type) {
        m_Screen->m_PackTypeIndex = type;
        // The screen remembers that an artifact has come up, and an opening gives no more than
        // one; left set, it would keep artifacts out of the following rolls.
        m_Screen->m_HasRolledArtifact = false;
        m_Screen->GetPackContent(true);
    }
    int RarityAt(int slot) const {
        return static_cast<int>(InventoryBase::GetMonsterData(m_Screen->RolledCard(slot).monster)->Rarity);
    }
    int DestinyCount() const {
        return static_cast<int>(std::ranges::count(m_Screen->m_RolledIsDimensionCardList, true));
    }
    static void LoseArtifacts() {
        CPlayerData::m_HasAncientArtifactTopL = CPlayerData::m_HasAncientArtifactTopR = false;
        CPlayerData::m_HasAncientArtifactBtmL = CPlayerData::m_HasAncientArtifactBtmR = false;
    }

    // Null until SetUp has opened the shop, so it can't be used while the fixture is constructed.
    OpenPackCardScreen* m_Screen = nullptr;
};

TEST_F(PackRoll, EveryTypeKeepsItsGuaranteesAndItsRates) {
    struct Case {
        // The length matters too: slots past it are drawn freely. A type with {1, 1} has two fixed
        // slots and two free ones, while a type with four has no free draw and its table stays
        // zero.
        std::vector<int> guaranteed; // The rarities of the first slots.
        std::array<double, 4> freeDraw;
    };
    const std::array<double, 4> basic{0.9, 0.08, 0.019, 0.001};
    const std::vector<Case> cases{{{0}, basic},
                                  {{1, 1}, {0.45, 0.51, 0.029, 0.011}},
                                  {{2, 2, 1}, {0.25, 0.28, 0.439, 0.031}},
                                  {{3, 3, 2}, {0.25, 0.18, 0.219, 0.351}},
                                  {{0, 0, 0}, basic},
                                  {{1, 1, 1, 1}, {}},
                                  {{2, 2, 2, 2}, {}},
                                  {{3, 3, 3, 3}, {}}};
    for (int type = 0; type < std::ssize(cases); ++type) {
        SCOPED_TRACE(type);
        const Case& pack = cases[type];
        std::array<int, 4> rarities{};
        std::array<int, 6> borders{};
        int foils = 0;
        for (int i = 0; i < kPacks; ++i) {
            Roll(type);
            const auto& monsters = m_Screen->m_RolledMonsterTypeList;
            // A set drops duplicates, so a size of 4 means that no monster came twice in the pack.
            ASSERT_EQ(std::set(monsters.begin(), monsters.end()).size(), 4u);
            ASSERT_EQ(DestinyCount(), 0);
            for (int slot = 0; slot < 4; ++slot) {
                if (slot < std::ssize(pack.guaranteed))
                    ASSERT_EQ(RarityAt(slot), pack.guaranteed[slot]);
                else
                    ++rarities[RarityAt(slot)];
                ++borders[static_cast<int>(m_Screen->RolledCard(slot).border)];
                foils += m_Screen->RolledCard(slot).isFoil;
            }
        }
        // Only free slots were counted, so the tries are 8000 for two guaranteed cards and 0 for
        // four, where each count has to be 0.
        for (int rarity = 0; rarity < 4; ++rarity)
            ExpectRate(rarities[rarity], kPacks * (4 - static_cast<int>(pack.guaranteed.size())),
                       pack.freeDraw[rarity]);
        // Types 4 to 7 are the foil packs, in which every card is foil.
        ExpectRate(foils, 4 * kPacks, type < 4 ? 0.05 : 1);
        const auto chances =
            type < 4 ? std::array{1., 0.2, 0.1, 0.06, 0.03, 0.01} : std::array{1., 1., 0.7, 0.4, 0.15, 0.05};
        double left = 1;
        // Borders are tried from the highest number down, and each takes its chance of what is
        // left. In a plain pack border 5 gets 0.01, border 4 gets 0.99 * 0.03 = 0.0297, and border
        // 0 takes the rest. In a foil pack border 1 has a chance of 1, so nothing remains for
        // border 0.
        for (int border = 5; border >= 0; --border) {
            ExpectRate(borders[border], 4 * kPacks, left * chances[border]);
            left *= 1 - chances[border];
        }
    }
}

TEST_F(PackRoll, EarlyPacksHoldABetterCard) {
    // Type 0 normally guarantees rarity 0 in its first slot. At certain counts the slot is raised,
    // as to 1 at the second pack and 3 at the eighth, and the ninth is back to 0.
    for (const auto& [opened, rarity] : {std::pair{1, 0}, {2, 1}, {5, 2}, {6, 1}, {7, 2}, {8, 3}, {9, 0}, {100, 3}}) {
        CPlayerData::m_PackOpenCount = opened;
        Roll(0);
        EXPECT_EQ(RarityAt(0), rarity) << opened;
        Roll(4);
        EXPECT_EQ(RarityAt(0), 0) << "foil packs have a count of their own";
    }
}

TEST_F(PackRoll, TheFoilBonusGrowsWithEachCardOfAPack) {
    CPlayerData::m_UpgradeList[EUpgradeType::DestinyFoilChance] = 50;
    std::array<int, 4> foils{};
    for (int i = 0; i < kPacks; ++i) {
        Roll(0);
        for (int slot = 0; slot < 4; ++slot)
            foils[slot] += m_Screen->RolledCard(slot).isFoil;
    }
    // The bonus lifts the first card from the usual 0.05 to 0.15, and each further slot adds 0.1,
    // up to 0.45 for the fourth.
    for (int slot = 0; slot < 4; ++slot)
        ExpectRate(foils[slot], kPacks, 0.15 + 0.1 * slot);
}

TEST_F(PackRoll, AfterARebornAPackHoldsOneDestinyCardAtMostUnlessAllAre) {
    CPlayerData::m_RebornCount = 1;
    int lucky = 0;
    for (int i = 0; i < kPacks; ++i) {
        Roll(0);
        ASSERT_LE(DestinyCount(), 1);
        lucky += DestinyCount();
    }
    // Each of the four cards has a chance of 0.1, and the first hit ends it, so a pack has one
    // with 1 - 0.9^4 = 0.3439, or about 1376 of 4000 packs. As no pack holds two, the sum of cards
    // is also the number of packs.
    ExpectRate(lucky, kPacks, 1 - std::pow(0.9, 4));
    m_Screen->m_IsAllDestinyCard = true;
    Roll(0);
    EXPECT_EQ(DestinyCount(), 4);
}

TEST_F(PackRoll, ArtifactsComeAtTheirRateAndNeverFirst) {
    CPlayerData::m_UnlockedRoom = 1;
    for (const auto& [type, chance] : {std::pair{0, 0.0549}, {3, 0.0639}, {4, 0.}}) {
        int found = 0;
        for (int i = 0; i < kPacks; ++i) {
            // Artifacts already owned would be counted again at the next roll, so each roll starts
            // with none.
            LoseArtifacts();
            Roll(type);
            ASSERT_EQ(m_Screen->RolledCount(), 4);
            ASSERT_FALSE(IsAncientArtifact(m_Screen->RolledCard(0).monster));
            found += CPlayerData::GetUnlockedAncientArtifactAmount();
        }
        // Three slots can hold an artifact, as the first never does. For type 0 that makes 1 -
        // 0.9451^3, about 0.156 for a pack.
        ExpectRate(found, kPacks, 1 - std::pow(1 - chance, 3));
    }
}

TEST_F(PackRoll, OverdueArtifactsComeOneAnOpeningAsFarAsTheShopAllows) {
    CPlayerData::m_PackOpenCount = 1500;
    // The steps build on each other and nothing is reset between them. With room 0 the count stops
    // at 2 however often the screen opens; room 3 lets it go on to 4, still one at a time.
    for (const auto& [room, owned] : {std::pair{0, 1}, {0, 2}, {0, 2}, {3, 3}, {3, 4}, {3, 4}}) {
        CPlayerData::m_UnlockedRoom = room;
        m_Screen->OpenScreen(0, true, 10, false);
        EXPECT_EQ(CPlayerData::GetUnlockedAncientArtifactAmount(), owned);
    }
}

TEST_F(PackRoll, TheTutorialsPackIsFixedAndEarnsNoPoints) {
    CPlayerData::m_HasFinishedTutorial = false;
    const int points = CPlayerData::m_GlobalPointCached;
    Roll(3);
    // An index is the monster's number times 12 plus its printing, so 29 * 12 + 1 = 349 is the
    // second printing of monster 29. Type 3 would guarantee rare cards, which the tutorial
    // overrides.
    const std::array indices{1 * 12, 17 * 12, 29 * 12 + 1, 9 * 12 + 6};
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(m_Screen->RolledCard(slot).Index(), indices[slot]);
    EXPECT_EQ(CPlayerData::m_GlobalPointCached, points);
}

} // namespace
} // namespace ff
