// The people on the floor: the spawner with its pool of customers, their play cards and the event tap targets.
#include "cards/stands/SaleCardDisplayScreen.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/render/Collider.h"
#include "platform/render/Renderers.h"
#include "scene/Builders.h"
#include "scene/customers/EventModels.h"
#include "scene/customers/Figure.h"
#include "scene/customers/FigureModels.h"
#include "scene/floor/FloorParts.h"
#include "scene/floor/ShopFloor.h"
#include "scene/hud/Hud.h"
#include "scene/kit/Kit.h"
#include "scene/models/Paint.h"
#include "shopfloor/customers/Customer.h"
#include "shopfloor/customers/CustomerWaypoint.h"
#include "shopfloor/props/PlayCard.h"
#include "shopfloor/props/PlayCardPool.h"
#include "shopfloor/props/SpecialEventCustomerUIBlocker.h"
#include "shopfloor/props/SpecialEventVFX.h"
#include "shopfloor/visitors/SpecialNPC.h"
#include "shopfloor/waypoints/WaypointEditor.h"

namespace ff::scene {

namespace {

// Makes everyone who can walk the floor ahead of time, as inactive objects in pools, and ties them
// to the spawner, CustomerWaypoint. Customers and visitors get a figure with joints to hang things
// on; the tap targets for event guests and a set of play cards for each seat are made beside them.
// BindButtons then copies widgets out of the HUD, so the HUD has to be built before BuildCustomers
// runs. Last, the floor's waypoints get the spawner.
constexpr int kCustomerCount = 150;

void AddCustomer(SceneObject& pool, int number, const List<ObjectTemplate>& eventModels) {
    constexpr Vec3 kNearEdgeOfTable{0, 0.0655f, 0.072f};
    SceneObject& object = pool.AddChild("Customer" + std::to_string(number));
    auto& customer = object.Add<Customer>();
    const Figure joints = AddFigure(customer, number);
    // A child of the arm, one arm's length down from its joint, so that whatever it holds swings
    // with the arm.
    customer.m_RightHandJoint = AddAt(*joints.rightArm, "Hand", -kUp * figure::kArmLength);
    // Hangs on the customer itself and not on the arm, so the deck stays put while the arm moves.
    customer.m_DeckPosition = AddAt(object, "Deck", kNearEdgeOfTable);
    customer.m_SpecialEventHeadModelGrp = AddAt(*joints.head, "Hat", kUp * figure::kHeadHeight);
    customer.m_SpecialEventModelGrp = object.AddChild("Costume");
    // Only templates are handed over, the same list to each customer; the costume group starts
    // empty.
    customer.m_SpecialEventModelList = eventModels;
    object.SetActive(false);
}

void AddVisitor(SceneObject& group, std::string name) {
    SceneObject& object = group.AddChild(std::move(name));
    // The count is read after the visitor has joined the group, so the first is number 1 and the
    // second number 2, while customers count from 0.
    AddFigure(object.Add<SpecialNPC>(), group.Children().Count());
    object.SetActive(false);
}

/// A pile, and two cards that have been played.
void Deck(MeshBuilder& mesh) {
    constexpr Vec2 kCard{0.016f, 0.022f};
    mesh.Box({-0.024f, 0, 0}, {kCard.x, 0.007f, kCard.y}, paint::kCream);
    // Lies 0.0005 over the pile's top at 0.007, since two faces in one plane would flicker.
    mesh.Tile({-0.024f, 0.0075f, 0}, kCard, paint::kPlum);
    for (const int played : {0, 1}) {
        // Cards are 0.016 wide and 0.021 apart, so 0.005 of the table shows between them.
        const Vec3 spot{0.002f + 0.021f * static_cast<float>(played), 0.001f, 0.008f};
        mesh.Tile(spot, kCard, paint::kWhite);
        // Smaller than the card, so a white border remains, and raised a little to keep out of its
        // plane. The two cards take rarities 2 and 3.
        mesh.Tile(spot + kUp * 0.0005f, kCard * 0.7f, theme::kRarity.at(played + 2));
    }
}

/// The arm is held out level, so in the hand's space up is +z and forward is -y.
void HandOfCards(MeshBuilder& mesh) {
    // Turning by 115 degrees about x takes the cards' up from +y to about (0, -0.42, 0.91):
    // upright, and leaning 25 degrees forward. The result has to stay in a variable, as the
    // transform holds for as long as that lives.
    const auto upright = mesh.At({-0.004f, -0.002f, 0}, {115, 0, 0});
    for (const int card : {-1, 0, 1}) {
        // Fans the cards by -30, 0 and 30 degrees about a point just below them. The step in z
        // keeps them out of each other's plane.
        const auto fanned = mesh.At({0, -0.003f, 0.0012f * static_cast<float>(card)}, {0, 0, 30.0f * card});
        mesh.Box({}, {0.016f, 0.028f, 0.001f}, paint::kWhite);
        // Thicker than the card, 0.0018 against 0.001, so the colour stands out from both of its
        // faces.
        mesh.Box({0, 0.004f, 0}, {0.011f, 0.021f, 0.0018f}, theme::kRarity.at(card + 2));
    }
}

void AddPlayCardPool() {
    SceneObject& root = Scene::Create("PlayCards");
    auto& pool = root.Add<PlayCardPool>();
    // Two players sit at a table, so each seat has its own set and none has to be shared. A set's
    // index in the pool's list equals the number in its name.
    for (int seat = 0; seat < 2 * kPlayTableCount; ++seat) {
        SceneObject& object = root.AddChild("Set" + std::to_string(seat));
        auto& set = object.Add<PlayCard>();
        set.m_ParentRoot = object;
        set.m_Deck = object.AddChild("Deck").Add<MeshRenderer>(DefineMesh("play/deck", Deck)).Object();
        set.m_CardGrp = object.AddChild("Cards").Add<MeshRenderer>(DefineMesh("play/hand", HandOfCards)).Object();
        pool.m_PlayCardPoolList.push_back(set);
    }
}

SceneObject& AddBursts(SceneObject& parent, std::string name, Sprite sprite, List<Color> colors) {
    constexpr int kBursts = 8;
    // Serves as the one-shot's length and as the longest life of a particle, so the two stay equal
    // when it is changed.
    constexpr float kSeconds = 0.9f;
    SceneObject& pool = parent.AddChild(std::move(name));
    for (int i = 0; i < kBursts; ++i)
        AddAt(AddOneShot(pool, kSeconds), "Particles", kUp * 0.14f)
            .Add<ParticleSystem>(ParticleSettings{.sprite = sprite,
                                                  .colors = colors,
                                                  .burst = 6,
                                                  .lifetime = {0.6f, kSeconds},
                                                  .size = {0.045f, 0.065f},
                                                  .speed = {0.15f, 0.3f},
                                                  .drift = {0, 0.45f, 0},
                                                  .gravity = {0, -1.1f, 0},
                                                  .spin = 300});
    return pool;
}

// The targets share one pair of effect pools, but each has its own blocker, so a tap reaches the
// guest that it was meant for.
void AddEventTapTargets(CustomerWaypoint& spawner) {
    constexpr int kTargets = 2;
    SceneObject& group = spawner.Object().AddChild("Event");
    auto& effects = group.Add<SpecialEventVFX>();
    effects.m_VFXGrp = AddBursts(group, "Sparkles", Sprite("fx/sparkle"), {paint::kGold, paint::kWhite});
    effects.m_HalloweenCandyVFXGrp = AddBursts(group, "Sweets", Sprite("events/sweet"), {paint::kWhite});
    for (int i = 0; i < kTargets; ++i) {
        SceneObject& target = group.AddChild("Guest" + std::to_string(i));
        auto& blocker = target.Add<SpecialEventCustomerUIBlocker>();
        blocker.m_SpecialEventVFX = effects;
        // Wider and taller than the guest, so that it wins over the shelves that it runs past.
        target.Add<Collider>(Vec3(0, 0.12f, 0), Vec3(0.16f, 0.24f, 0.16f));
        target.Add<Button>().m_OnClick.Add(blocker, &SpecialEventCustomerUIBlocker::OnPressBlocker);
        spawner.m_SpecialEventCustomerUIBlocker.push_back(blocker);
    }
}

void BindButtons(CustomerWaypoint& spawner, const Hud& hud) {
    // The widgets stay in the HUD; the spawner only gets hold of them, and receives the button's
    // taps.
    const CallCustomerButton& call = hud.m_CallCustomer;
    call.button->m_OnClick.Add(spawner, &CustomerWaypoint::OnPressButton);
    spawner.m_CustomerAddTapGrp = call.object;
    spawner.m_TimerLeft = call.countdownText;
    spawner.m_FillBar = call.countdownFill;
    spawner.m_TotalCurrentCustomerCountText = call.customerCountText;
    spawner.m_TapWaveAnim = call.tapWave;
    spawner.m_CustomerAddedPopupGrp = call.addedPopup;
    spawner.m_CustomerAddedAnim = call.addedAnimation;
    spawner.m_CustomerAdd1Text = call.addedOne;
    spawner.m_CustomerAdd2Text = call.addedTwo;

    // Its button asks first: see the boosts.
    spawner.m_MegaBlastBtn = hud.m_MegaBlast.object;
    spawner.m_MegaBlastWaveAnim = hud.m_MegaBlast.wave;
}

} // namespace

void BuildCustomers(Stage& stage) {
    auto& spawner = Scene::Create("People").Add<CustomerWaypoint>();
    // Both groups have to exist before the loops below, which add to them through the spawner's
    // fields.
    spawner.m_CustomerGrp = spawner.Object().AddChild("Customers");
    spawner.m_SpecialNPCGrp = spawner.Object().AddChild("Visitors");
    // Fetched once, ahead of the loop, instead of once for each of the 150 customers.
    const List<ObjectTemplate> eventModels = EventCustomerTemplates();
    for (int number = 0; number < kCustomerCount; ++number)
        AddCustomer(*spawner.m_CustomerGrp, number, eventModels);
    for (const char* name : {"Lender", "Trader"})
        AddVisitor(*spawner.m_SpecialNPCGrp, name);
    AddEventTapTargets(spawner);
    AddPlayCardPool();
    BindButtons(spawner, stage.Get<Hud>());

    stage.Get<ShopFloor>().m_Waypoints->m_CustomerWaypoint = spawner;
    // No screen is named here: the type of the field tells which one is meant.
    stage.Link(spawner.m_SaleCardDisplayScreen);
}

} // namespace ff::scene
