// The tutorial's script: what the guide says and points at in each step, and what ends it.
#include "cards/packs/OpenPackCardScreen.h"
#include "cards/packs/OpenPackScreen.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "lifecycle/naming/PlayerRenameUI.h"
#include "lifecycle/naming/StartPlayerNameScreen.h"
#include "lifecycle/settings/Setting_UI.h"
#include "lifecycle/tutorial/TutorialGuide.h"
#include "lifecycle/tutorial/TutorialManager.h"
#include "lifecycle/tutorial/TutorialSubGroup.h"
#include "management/inventory/UnlockedNewRestockScreen.h"
#include "management/restock/RestockScreen.h"
#include "management/shelves/ShelfScreen.h"
#include "management/upgrades/UpgradeScreen.h"
#include "platform/ui/Canvas.h"
#include "scene/Builders.h"
#include "scene/floor/ShopFloor.h"
#include "scene/hud/Hud.h"
#include "scene/hud/HudParts.h"
#include "scene/kit/Kit.h"
#include "scene/tutorial/GuideParts.h"
#include "shell/camera/GameCameraMovement.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff::scene {
namespace {

using enum ECueKind;

/// The first object below `root` whose path ends so. The screens' inner layout can then change freely.
SceneObject* Search(SceneObject& root, const std::string& ending) {
    // Find is tried at each level before the children are entered in order, so the first branch
    // with a match wins, even if a later branch has one nearer to its top. Where a short name
    // could occur twice, give a longer ending, such as "Top/Upgrade".
    if (SceneObject* found = root.Find(ending))
        return found;
    for (SceneObject* child : root.Children())
        if (SceneObject* found = Search(*child, ending))
            return found;
    return nullptr;
}

// Turns a missing target into a fault while the tutorial is built, with the ending and the root in
// its message, instead of a step that points at nothing. It counts on RaiseFault not returning,
// since the result is dereferenced next.
SceneObject& Below(SceneObject& root, const std::string& ending) {
    SceneObject* found = Search(root, ending);
    if (!found)
        RaiseFault("the tutorial points at " + ending + ", which " + root.Path() + " doesn't have");
    return *found;
}

// Looks inside the one screen of this type, which therefore has to be built already.
template <class Screen>
SceneObject& In(const std::string& ending) {
    return Below(Stage::Get<Screen>().Object(), ending);
}

// Creates one part of the tutorial, with no steps yet. It has to run before any AddStep for the
// part, because the steps are added below the "Steps" object made here. That object starts
// inactive, as does each step below it, so a step shows only when both are switched on.
TutorialManager& AddPart(Stage& stage, std::string name, int index) {
    auto& part = stage.AddScreen<TutorialManager>(ELayer::Tutorial, std::move(name));
    part.m_TutorialIndex = index;
    part.m_Camera = Stage::Get<ShopFloor>().m_View.m_Movement;
    part.m_Settings = Stage::Get<Setting_UI>();
    part.m_ScreenGroup = part.Object().AddChild("Steps");
    part.m_ScreenGroup->SetActive(false);
    return part;
}

// Steps go to the end of the part's list, so the order of the calls in this code is the order of
// the script. The returned reference lets the caller set what opens with the step and what ends
// it.
TutorialSubGroup& AddStep(TutorialManager& part, std::string name, List<TutorialCue> cues) {
    SceneObject& object = part.m_ScreenGroup->AddChild(std::move(name));
    object.SetActive(false);
    auto& step = object.Add<TutorialSubGroup>();
    step.m_Cues = std::move(cues);
    part.m_SubGroupList.push_back(step);
    return step;
}

/// For a step that the rules know by its number.
TutorialSubGroup& AddStep(TutorialManager& part, int number, std::string name, List<TutorialCue> cues) {
    // The count before adding is the index that the new step will get. In the first part
    // "Welcome", "OpenUpgrades", "BuySupply", "OpenRestock" and "Order" take 0 to 4, so
    // kCollectOrderStep has to be 5. A step put in ahead of a numbered one raises this fault until
    // the constant is changed too.
    if (part.m_SubGroupList.Count() != number)
        RaiseFault("the tutorial step " + name + " is out of place");
    return AddStep(part, std::move(name), std::move(cues));
}

// Asks the player to close a screen by its close button. It suits steps that follow others in the
// same screen, since the condition holds whenever that screen isn't open.
template <class Screen>
TutorialSubGroup& AddClosingStep(TutorialManager& part, std::string name, Text speech,
                                 Handle<SceneObject> inSight = {}) {
    TutorialSubGroup& step =
        AddStep(part, std::move(name),
                {{.target = In<Screen>("Frame/Close"), .speech = std::move(speech), .inSight = inSight}});
    // The condition looks at the screen's state and not at the button, so any way of closing will
    // do. The capture refers to the screen itself and not to a local, so it outlives this call.
    step.m_GoNextWhen = [&screen = Stage::Get<Screen>()] { return !screen.m_IsScreenOpen; };
    return step;
}

// Both parts have such a step, each at a number that the rules know. Its cue names no target; the
// step gets the upgrade screen and an index into it instead.
void AddSupplyStep(TutorialManager& part, int number, Text speech) {
    TutorialSubGroup& step = AddStep(part, number, "BuySupply", {{.speech = std::move(speech)}});
    step.m_OpenScreen = step.m_UpgradeScreen = Stage::Get<UpgradeScreen>();
    step.m_UpgradeScreenParentIndex = 0;
    step.m_GoNextAfterUpgrade = true;
}

void AddFillStep(TutorialManager& part, std::string name, EShelfType shelf, Text speech) {
    // The target is the button, but the whole row is lit: two parents up from
    // "BasicCardPack/Buttons/Add" is "BasicCardPack". If the row's layout gets another level, this
    // climb has to change with it.
    SceneObject& add = In<ShelfScreen>("BasicCardPack/Buttons/Add");
    ShelfSelector& furniture = *Stage::Get<ShopFloor>().m_Shelves[shelf];
    TutorialSubGroup& step = AddStep(
        part, std::move(name),
        {{.target = add, .speech = std::move(speech), .lit = add.Parent()->Parent(), .inSight = furniture.Object()}});
    step.m_OpenShelfScreen = furniture;
    // The event for this also follows an unlock and an upgrade, which is what these steps come after.
    step.m_GoNextWhen = [shelf] { return InventoryBase::GetShelfCurrentCapacity(shelf) > 0; };
}

// The same object is shown at the start and hidden at the end, so the bar lasts exactly as long as
// the step.
void ShowBar(TutorialSubGroup& step, const Bar& bar) {
    step.m_FillBar = bar.fill;
    step.m_FillText = bar.label;
    step.m_ShowObjectWhenStart = step.m_HideObjectWhenEnd = bar.object;
}

// ---- Getting the shop ready

void AddOrdering(TutorialManager& part, const Hud& hud) {
    // She points at the shop by its sign, which still waits for a name.
    AddStep(part, "Welcome",
            {{.kind = Read,
              .target = Stage::Get<ShopFloor>().m_NameSign->Object(),
              .speech = Tr("Hi, I'm Pia! Let's get your very own card shop ready for its first day.")}});
    AddStep(part, "OpenUpgrades", {{Tap, hud.m_Upgrades.object, Tr("First we need something to sell. Tap Upgrades.")}})
        .m_GoNextAfterPressUpgradeScreen = true;
    AddSupplyStep(part, tutorial::kBuySupplyStep, Tr("Everyone loves Basic Packs. Unlock the supply!"));
    AddStep(part, "OpenRestock", {{Tap, hud.m_Restock.object, Tr("Now we can order them. Tap Restock.")}})
        .m_GoNextAfterPressRestockScreen = true;

    // The row "Order0" and entry 0 of the processing list below stand for the same order. Change
    // both together, or the step would wait for an order other than the one it points at.
    SceneObject& row = In<RestockScreen>("Order0");
    const TutorialCue order{Tap, Below(row, "Order"), Tr("Order 1,000 packs. We'll sell them at a profit!"), row};
    const TutorialCue collect{Tap, Below(row, "Collect"), Tr("They're here! Collect them."), row};
    // Used twice: it ends the "Order" step, and it limits the cue about the van to the time when
    // the order is on its way.
    const auto isOrdered = [] { return static_cast<bool>(CPlayerData::m_IsStockProcessingList[0]); };
    const TutorialCue wait{Watch, row, Tr("The van is on its way..."), row, isOrdered};
    TutorialSubGroup& ordering = AddStep(part, "Order", {order});
    ordering.m_OpenScreen = Stage::Get<RestockScreen>();
    ordering.m_GoNextWhen = isOrdered;

    // The cues run from the last state back to the first: packs to collect, a van on its way,
    // nothing ordered. Keeping the order cue here covers a player who comes to this step without a
    // running order.
    TutorialSubGroup& delivery = AddStep(part, tutorial::kCollectOrderStep, "Collect", {collect, wait, order});
    delivery.m_OpenScreen = ordering.m_OpenScreen;
    delivery.m_GoNextAfterGetTargetBasicPack = true;
    AddClosingStep<RestockScreen>(part, "CloseRestock", Tr("The packs are in your warehouse. Back to the shop!"),
                                  In<RestockScreen>("FillShelves").Parent());
}

void AddFurnishing(TutorialManager& part) {
    const ShopFloor& floor = Stage::Get<ShopFloor>();
    ShelfSelector& shelf = *floor.m_Shelves[EShelfType::ShelfFrontA];
    // Two cues for two states: the unlock button inside the shelf's screen, and the shelf itself
    // while that screen is closed.
    TutorialSubGroup& unlock =
        AddStep(part, tutorial::kUnlockShelfStep, "UnlockShelf",
                {{.target = In<ShelfScreen>("Shelf/Locked/Unlock"),
                  .speech = Tr("Unlock it, and it's yours."),
                  .inSight = shelf.Object()},
                 {.target = shelf.Object(),
                  .speech = Tr("Packs belong on a shelf. Tap this one!"),
                  .applies = [&screen = Stage::Get<ShelfScreen>()] { return !screen.m_IsScreenOpen; }}});
    unlock.m_CameraFocusObject = shelf.m_FocusTarget;
    unlock.m_GoNextAfterReduceMoney = true;
    // This asks about the same shelf that the cues point at and the camera focuses on, so the
    // three have to change together.
    unlock.m_GoNextWhen = [] { return InventoryBase::IsShelfUnlocked(EShelfType::ShelfFrontA); };

    AddFillStep(part, "FillShelf", EShelfType::ShelfFrontA, Tr("Now fill it with packs."));
    // Nothing is asked of the player here, so time has to end the step.
    AddStep(part, "Admire", {{Watch, shelf.Object(), Tr("Look at that! Now for the counter.")}}).m_GoNextAfterTime =
        2.5f;

    ShelfSelector& counter = *floor.m_Shelves[EShelfType::CounterFront];
    TutorialSubGroup& upgrade = AddStep(part, tutorial::kUpgradeCounterStep, "UpgradeCounter",
                                        {{.target = In<ShelfScreen>("Top/Upgrade"),
                                          .speech = Tr("The counter sells packs too. Upgrade it to make more room."),
                                          .inSight = counter.Object()}});
    // The step is given the counter to open, so unlike the unlocking step it needs no cue that
    // asks for a tap on the furniture.
    upgrade.m_OpenShelfScreen = counter;
    upgrade.m_GoNextAfterUpgradeShelf = true;

    AddFillStep(part, "FillCounter", EShelfType::CounterFront, Tr("Put the rest of the packs here."));
    // The 0 is an index into the part's m_HiddenObjectList, where BuildTutorial puts the HUD's
    // features as the only entry. A new entry ahead of it would shift this index.
    AddClosingStep<ShelfScreen>(part, "CloseShelf", Tr("All stocked! Now your shop only needs a name."),
                                counter.Object())
        .m_UnhideObjectIndex = {0};
}

void AddNaming(TutorialManager& part) {
    auto& screen = Stage::Get<StartPlayerNameScreen>();
    // A reference to the screen's own field, not a copy, so the condition below sees the edits and
    // stays valid after this function returns. The hint at the field applies until the name has
    // been edited.
    const PlayerRenameUI& field = *screen.m_RenameUI;
    // The guide says nothing here: she would stand in front of the sign.
    TutorialSubGroup& step =
        AddStep(part, "Name",
                {{Suggest, Below(screen.Object(), "Yes")},
                 {.kind = Suggest, .target = field.Object(), .applies = [&field] { return !field.m_WasEdited; }},
                 {Suggest, Below(screen.Object(), "Confirm")}});
    step.m_StartPlayerNameScreen = screen;
    step.m_GoNextAfterCloseNameScreen = true;
}

// ---- The first day

void AddFirstSales(TutorialManager& part, const Hud& hud, const Bar& bar) {
    // The speech names the 1,000 packs that the first part had the player order, so the two texts
    // have to agree.
    TutorialSubGroup& step = AddStep(part, "Sell",
                                     {{TapInDaylight, hud.m_CallCustomer.button->Object(),
                                       Tr("We're open! Tap here to call customers, and sell all 1,000 packs.")}});
    step.m_GoNextAfterSoldBasicPack = true;
    ShowBar(step, bar);
}

void AddFirstPack(TutorialManager& part, const Hud& hud) {
    // Packs can't be opened in offline play. This one keeps until the connection is back.
    const auto isOffline = [] { return !GameInstance::m_IsOnline; };
    // Being offline is a second way out of this step and the next, beside the pack being opened.
    // Without it a player who loses the connection would be stuck here, since the expected event
    // couldn't come.
    TutorialSubGroup& storage =
        AddStep(part, "OpenPacks",
                {{Tap, hud.m_Packs.object, Tr("You did it! Every 1,000 sales earn you a pack of your own.")}});
    storage.m_GoNextAfterPressOpenCollectiblePackScreen = true;
    storage.m_GoNextWhen = isOffline;

    // Any tap on the backdrop moves the reveal on. These spots are at the tip of its own hand, and clear of the cards.
    const auto& reveal = Stage::Get<OpenPackCardScreen>();
    SceneObject& backdrop = In<OpenPackCardScreen>("Backdrop");
    // The size of zero makes this a bare point below the backdrop for the guide to aim at. The cue
    // applies while the reveal shows its own tap image, and hides the guide's hand so that there
    // aren't two.
    const TutorialCue tear{.kind = Suggest,
                           .target = backdrop.AddChild("OnPack", Place::Center(150, -420, 0, 0)),
                           .applies = [&reveal] { return reveal.m_TapImage->IsActive(); },
                           .showsHand = false};
    const TutorialCue flip{Suggest, backdrop.AddChild("BelowCards", Place::Center(340, -640, 0, 0))};
    // The cue to open the pack comes last, after those for what may show once it is open. The step
    // itself ends when fame is earned, not at any of these taps.
    TutorialSubGroup& opening =
        AddStep(part, "OpenPack",
                {{Suggest, reveal.m_CannotWatchAdBtnGrp},
                 tear,
                 flip,
                 {Tap, In<OpenPackScreen>("Basic/Open"), Tr("Go on, open it!"), In<OpenPackScreen>("Body/Basic")}});
    opening.m_OpenPackScreen = Stage::Get<OpenPackScreen>();
    opening.m_GoNextAfterEarnFame = true;
    opening.m_GoNextWhen = isOffline;

    AddClosingStep<OpenPackScreen>(part, "ClosePacks", Tr("A foil card already! You're a natural."));
    AddStep(part, "Albums",
            {{Read, hud.m_Albums.object, Tr("Your cards are kept in Albums. Can you find every monster?")}});
    // The currency's enum value is the index into the balances, and `at` checks it against the
    // size.
    AddStep(part, "Fame",
            {{Read, hud.m_Balances.at(static_cast<std::size_t>(ECurrencyType::FamePoint)),
              Tr("Every card brings fame, and famous shops get better deals.")}});
}

void AddGrowing(TutorialManager& part, const Hud& hud) {
    AddStep(part, "Quests", {{Read, hud.m_Quests.object, Tr("Not sure what to do next? Quests pay you for trying.")}});
    AddStep(part, "OpenUpgrades", {{Tap, hud.m_Upgrades.object, Tr("Let's put your fame to work. Tap Upgrades.")}})
        .m_GoNextAfterPressUpgradeScreen = true;
    // The number is checked again in this part, which counts from 0 on its own: "Sell" is 0, the
    // two pack steps 1 and 2, "ClosePacks" to "Quests" 3 to 6 and "OpenUpgrades" 7, so
    // kSecondSupplyStep has to be 8.
    AddSupplyStep(part, tutorial::kSecondSupplyStep, Tr("The next level brings a bigger order, at less a pack."));
    AddClosingStep<UpgradeScreen>(part, "CloseUpgrades", Tr("Order, fill, sell, upgrade. That's the whole secret!"));
    // The speech only announces the gift, and nothing in this step hands it over. The amounts have
    // to agree with what is really given.
    AddStep(part, "Farewell",
            {{.kind = Read,
              .speech = Tr("Here are 10,000 coins and 2,000 packs from me. Tap a shelf to refill it, and have fun!")}});
}

void AddSettingsButton(TutorialGuide& guide, const Hud& hud) {
    // The guide's own settings button copies the size of the one in the bar, and the guide gets
    // handles to both, so one can stand in for the other.
    const Vec2 size = hud.m_Settings.object->Size();
    const IconButton button =
        AddIconButton(guide.m_Group->Object(), "Options", Place::Size(size.x, size.y), "icons/settings", kFeatureColor);
    button.button.m_OnClick.Add(Stage::Get<Setting_UI>(), &ModalScreen::OpenScreenAlone);
    guide.m_SettingsButton = button.object;
    guide.m_BarSettingsButton = hud.m_Settings.object;
    guide.m_SettingsArea = In<Setting_UI>("Sheet/Blocker");
}

void AddDetours(TutorialGuide& guide, const Stage& stage) {
    // These targets belong to no single step: the keyboard's "Done" and the "Ok" of the restock
    // notice can come up during several of them.
    guide.m_Interruptions = {
        {Suggest, Below(stage.Layer(ELayer::System), "Keyboard/Prompt/Frame/Body/Done")},
        {Suggest, In<UnlockedNewRestockScreen>("Ok")},
    };
    // Close buttons are found by their exact name, "Close", and gathered once. A button that is
    // renamed or added after this runs won't be among the ways out.
    for (const ELayer layer : {ELayer::System, ELayer::Prompts, ELayer::Reveals, ELayer::Sheets})
        for (const Handle<Button>& button : stage.Layer(layer).GetAllBelow<Button>())
            if (button->Object().Name() == "Close")
                guide.m_WaysOut.push_back({TapInDaylight, button->Object()});
}

} // namespace

// Nothing is built at once; the work waits in a callback that holds a reference to the stage, so
// the stage has to live until the callback has run.
void BuildTutorial(Stage& stage) {
    // It points into the other screens, so they all have to stand.
    stage.AfterBuild([&stage] {
        const Hud& hud = Stage::Get<Hud>();
        // The guide comes first because the trading part needs its bar.
        const GuideParts guide = AddGuide(stage);
        AddSettingsButton(guide.guide, hud);
        AddDetours(guide.guide, stage);

        TutorialManager& preparing = AddPart(stage, "Preparing", tutorial::kPreparing);
        preparing.m_DisableCustomerSpawn = true;
        preparing.m_HiddenObjectList = {hud.m_Features};
        // These three calls run in the order of play, which also fixes the step numbers. Swapping
        // them would trip the check in AddStep.
        AddOrdering(preparing, hud);
        AddFurnishing(preparing);
        AddNaming(preparing);

        TutorialManager& trading = AddPart(stage, "Trading", tutorial::kTrading);
        trading.m_EnableCustomerSpawn = true;
        AddFirstSales(trading, hud, guide.bar);
        AddFirstPack(trading, hud);
        AddGrowing(trading, hud);
        // The link can be set only now, as the second part has to exist first. The first part
        // turns customers off and the second turns them on again.
        preparing.m_LinkToNextTutorialAfterFinish = trading;
    });
}

} // namespace ff::scene
