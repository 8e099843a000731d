/*
 * Runs a single card widget through its different looks and checks after each change what a player
 * would see. Seen walks the widget's components and collects the texts of labels and the sprite
 * names of images, and ExpectSeen compares that list with what should and shouldn't be there. The
 * widget is never rebuilt between the steps, so their order matters: each step checks that parts
 * of the look before it are gone.
 */
#include "scene/cards/CardFace.h"

#include "core/state/CPlayerData.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shopfloor/inventory/InventoryBase.h"
#include "support/ManagersTest.h"

namespace ff {
namespace {

class CardFace : public ManagersTest {
protected:
    /// What can be seen of the card: its texts and the names of its pictures.
    List<std::string> Seen() {
        List<std::string> seen;
        m_Card.Object().VisitComponents([&](Component& part) {
            // A part left over from an earlier look may still hold its old text or sprite, which
            // is harmless as long as it is hidden or disabled.
            if (!part.Object().IsShown() || !part.IsEnabled())
                return;
            if (const auto* label = dynamic_cast<Label*>(&part))
                seen.push_back(label->Shown());
            if (const auto* image = dynamic_cast<Image*>(&part))
                seen.push_back(image->m_Sprite.Name());
        });
        return seen;
    }
    void ExpectSeen(const List<std::string>& shown, const List<std::string>& hidden) {
        for (const auto& part : shown)
            EXPECT_TRUE(Seen().Contains(part)) << part;
        for (const auto& part : hidden)
            EXPECT_FALSE(Seen().Contains(part)) << part;
    }
    CardUI& MakeCard() {
        m_Engine.Step(0.02f);
        return scene::AddCardFace(Scene::Create("Table"), "Card", Place::Size(250, 350));
    }

    // Bound while the fixture is being constructed, which works because the engine MakeCard steps
    // belongs to the base class and exists by then.
    CardUI& m_Card = MakeCard();
};

TEST_F(CardFace, OneWidgetShowsEachPrintingAndNothingOfTheOneBefore) {
    m_Card.ShowCard({EMonsterType::Snortlet, ECardBorderType::Gold, true}, false);
    ExpectSeen({"010", "Gold Edition", "cards/border_gold", "cards/ground_fire", "cards/foil_stars"}, {"Champion"});

    m_Card.SetGhostCardUI(*InventoryBase::GetMonsterData(EMonsterType::Magmatusk), true);
    // Names are compared whole, so "cards/ghost" is not found in "cards/ghost_black".
    ExpectSeen({"Magmatusk", "cards/ghost_black"}, {"Snortlet", "cards/ghost", "cards/foil_stars"});

    m_Card.ShowChampionCard(EMonsterType::Snortlet);
    ExpectSeen({"Champion", "cards/full_champion", "cards/foil_stars"}, {"Gold Edition", "Magmatusk"});

    // The last printing there is: 1463 is 121 * 12 + 11, monster 121 with the last of its twelve
    // printings. Numbering on the card starts at 1 for index 12, hence the 1452 below.
    const auto last = CardVariant::FromIndex(1463);
    m_Card.ShowCard(last, true);
    const int fame = CPlayerData::GetCardFameAmount(last.monster, last.border, true, true);
    ExpectSeen({"1452", std::to_string(fame), "cards/full_destiny"}, {"Champion", "cards/champion"});

    m_Card.ShowCard({EMonsterType::AncientArtifactTopR}, false);
    ExpectSeen({"artifacts/2"}, {"1452"});

    m_Card.ShowCard({EMonsterType::Snortlet}, false);
    ExpectSeen({"001", "cards/border_base"}, {"artifacts/2", "cards/foil_stars", "cards/back"});

    m_Card.SetIsUnlocked(false);
    // Compares the whole list, so a locked card may show its back and nothing else.
    EXPECT_EQ(Seen(), List<std::string>{"cards/back"});
}

} // namespace
} // namespace ff
