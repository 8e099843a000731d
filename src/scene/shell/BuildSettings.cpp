/*
 * Builds the settings sheet and wires it to Setting_UI, which receives the taps and holds handles
 * to the parts that change. BuildSettings first puts the prompts in a layer of their own, then
 * fills one column of the sheet with the shop plate, the switches and a grid of tiles. That order
 * matters, because the developer tile dereferences a handle of the settings while it is built.
 * Tiles that lead to screens of other builders are wired later, through AfterBuild. The Hud must
 * exist beforehand, since its settings button is linked at once.
 */
#include "lifecycle/settings/Setting_UI.h"
#include "platform/ui/LayoutGroup.h"
#include "scene/Builders.h"
#include "scene/hud/Hud.h"
#include "scene/kit/Kit.h"
#include "scene/shell/SettingsPanels.h"
#include "services/newsletter/MailingListScreen.h"
#include "services/prompts/BuildUpdateScreen.h"
#include "services/prompts/PreregisterScreen.h"
#include "shell/widgets/SliderUI.h"

namespace ff::scene {

using namespace theme;

namespace {

using Action = void (Setting_UI::*)();

constexpr float kSpacing = 12;
constexpr float kRowHeight = 116;
// Two tiles and the spacing between them add up to kRowWidth, so the grid is as wide as the shop
// plate.
constexpr Vec2 kTile{(kRowWidth - kSpacing) / 2, kRowHeight};
const Color kLinkColor = kHeader.Lighter(0.3f);

/// A switch row: an icon, its name, and the switch at the right; a volume's slider and percent take the middle.
constexpr RowColumns kSwitchRow{.inset = 24, .picture = 80};
// The switch takes 16 + 170 = 186 from the right edge, so the name's margin of 200 leaves 14
// between them.
constexpr float kSwitchRight = 16;
constexpr Vec2 kSwitchSize{170, kTouch};
/// The right edge of the name, kept clear of the switch.
constexpr float kNameRight = 200;
constexpr float kNameInset = 8;
constexpr Vec2 kVolumeNameSize{200, 100};
// The slider runs from 330 to 330 + 390 = 720, just before the percent at 724, which ends at 804.
// Widening one of them means moving the next.
constexpr float kSliderLeft = 330;
constexpr Vec2 kSliderSize{390, kTouch};
constexpr float kPercentLeft = 724;
constexpr Vec2 kPercentSize{80, 60};

/// A tile: an icon at the left of its face, and its name beside it.
constexpr RowColumns kTileFace{.inset = 18, .picture = 76, .gap = 14};
constexpr float kTileTextInset = 2;
constexpr float kTileTextRight = 14;

/// The plate with the shop's name and the game's version.
constexpr float kPlateHeight = kTouch;
constexpr RowColumns kPlate{.inset = 20, .picture = 90, .gap = 14};
// The version takes 88 + 190 = 278 from the right, so 290 leaves 12 beside the name.
constexpr float kPlateNameRight = 290;
/// The name above, and how the account signs in below.
constexpr float kPlateSplit = 66;
constexpr float kVersionWidth = 190;
// The icon for more takes 20 + 56 = 76 from the right, so 88 leaves 12 beside it.
constexpr float kVersionRight = 88;
/// Tells that a tap shows more of the account.
const Place kPlateMore = Place::Right(20, 0, 56, 56);

// What callers still need of a finished row: AddVolume narrows the label and adds its slider to
// the row, and AddSwitches hands the checker to the settings.
struct SwitchRow {
    SceneObject& row;
    Label& label;
    SceneObject& checker;
};

SwitchRow AddSwitchRow(Setting_UI& settings, SceneObject& column, std::string name, std::string_view icon, Text text,
                       Action toggle) {
    SceneObject& row = AddRow(column, std::move(name), kRowHeight);
    AddIcon(row, "Icon", kSwitchRow.Picture(), icon);
    Label& label = AddLabel(row, "Label", Place::Fill(kSwitchRow.TextLeft(), kNameInset, kNameRight, kNameInset),
                            std::move(text), kBody.Left());
    // A tap just calls the settings' action. The part that shows the switch as on goes back to the
    // caller, so that the settings can keep it in step with the real state.
    const Toggle control = AddToggle(row, "Switch", Place::Right(kSwitchRight, 0, kSwitchSize.x, kSwitchSize.y));
    control.button.m_OnClick.Add(settings, toggle);
    return {row, label, control.on};
}

// Turns a plain switch row into a volume row. `update` is bound to the slider's event and takes a
// float, unlike the switch's own action.
SliderUI& AddVolume(Setting_UI& settings, const SwitchRow& row, void (Setting_UI::*update)(float)) {
    // AddSwitchRow stretched the name up to the switch. It must shrink first, or it would lie
    // across the slider and the percent.
    row.label.Object().SetPlace(Place::Left(kSwitchRow.TextLeft(), 0, kVolumeNameSize.x, kVolumeNameSize.y));
    const Slider track = AddSlider(row.row, "Volume", Place::Left(kSliderLeft, 0, kSliderSize.x, kSliderSize.y));
    auto& slider = track.object.Add<SliderUI>();
    slider.m_SliderIcon = track.knob;
    slider.m_StartPoint = track.start;
    slider.m_EndPoint = track.end;
    slider.m_PercentText =
        AddLabel(row.row, "Percent", Place::Left(kPercentLeft, 0, kPercentSize.x, kPercentSize.y), "", kCaption);
    // The label shows a share as a percentage: 0.35 becomes 35.
    slider.m_PercentMultiplier = 100;
    slider.m_SliderEvent.Add(settings, update);
    // Bound to both events, so a press on the track sets the value right away and a drag goes on
    // from there.
    track.button.m_OnDown.Add(slider, &SliderUI::EvaluateSlider);
    track.button.m_OnDrag.Add(slider, &SliderUI::EvaluateSlider);
    return slider;
}

void AddSwitches(Setting_UI& settings, SceneObject& column) {
    const SwitchRow music =
        AddSwitchRow(settings, column, "Music", "icons/music", Tr("Music"), &Setting_UI::OnPressMusicButton);
    settings.m_MusicButtonChecker = music.checker;
    settings.m_MusicSlider = AddVolume(settings, music, &Setting_UI::UpdatePercentMusicVolume);

    const SwitchRow sound =
        AddSwitchRow(settings, column, "Sound", "icons/sound", Tr("Sound"), &Setting_UI::OnPressSFXButton);
    settings.m_SFXButtonChecker = sound.checker;
    settings.m_SFXSlider = AddVolume(settings, sound, &Setting_UI::UpdatePercentSFXVolume);

    const SwitchRow notifications = AddSwitchRow(settings, column, "Notifications", "icons/bell", Tr("Notifications"),
                                                 &Setting_UI::OnPressNotificationButton);
    settings.m_NotificationButtonChecker = notifications.checker;

    const SwitchRow offset = AddSwitchRow(settings, column, "Offset", "icons/arrow_down", Tr("Lower the top bar"),
                                          &Setting_UI::OnPressOffsetTopUIButton);
    settings.m_OffsetTopUIChecker = offset.checker;
}

// The place gives just a size, as the grid sets the position. The icon is returned with the button
// because some callers recolour it or keep a handle to it.
IconButton AddTile(SceneObject& grid, std::string name, std::string_view icon, Text text, Color color) {
    const KitButton tile = AddBlankButton(grid, std::move(name), Place::Size(kTile.x, kTile.y), color);
    AddLabel(tile.face, "Label", Place::Fill(kTileFace.TextLeft(), kTileTextInset, kTileTextRight, kTileTextInset),
             std::move(text), kLight.Sized(38).Left());
    return {tile, AddIcon(tile.face, "Icon", kTileFace.Picture(), icon)};
}

/// Those that open the prompts of other components.
void AddContactTiles(Stage& stage, Setting_UI& settings, SceneObject& grid) {
    const IconButton newsletter = AddTile(grid, "Newsletter", "icons/mail", Tr("Newsletter"), kLinkColor);
    const IconButton nextGame = AddTile(grid, "NextGame", "icons/gift", Tr("Coming soon"), kLinkColor);
    const IconButton report = AddTile(grid, "Report", "icons/warning", Tr("Report a problem"), kLinkColor);
    // Starts hidden. The mailing list screen gets a handle to it below, as m_DevButton.
    nextGame.object.SetActive(false);
    // The target screens come from other builders, so they are looked up once the whole stage
    // stands. The tiles are locals and must be captured by value to outlive this call; `settings`
    // is captured by reference, as a copy would be another component.
    stage.AfterBuild([=, &settings] {
        auto& mailingList = Stage::Get<MailingListScreen>();
        mailingList.m_EmailButton = newsletter.object;
        mailingList.m_DevButton = nextGame.object;
        newsletter.button.m_OnClick.Add(mailingList, &ModalScreen::OpenScreen);
        nextGame.button.m_OnClick.Add(Stage::Get<PreregisterScreen>(), &ModalScreen::OpenScreen);
        auto& support = Stage::Get<BuildUpdateScreen>();
        report.button.m_OnClick.Add(support, &BuildUpdateScreen::OpenCrashErrorScreen);
        // Copies a handle that BuildSupportPrompts sets, which is one more reason to wait until
        // everything is built.
        settings.m_ReportErrorScreen = support.m_ReportErrorScreen;
    });
}

void AddTiles(Stage& stage, Setting_UI& settings, SceneObject& column) {
    // Six rows of two hold twelve tiles, 6 * (116 + 12) - 12 = 756 high. Thirteen are added below,
    // of which NextGame starts hidden, so a further tile calls for another row.
    constexpr int kRows = 6;
    SceneObject& grid = column.AddChild("Buttons", Place::Size(kRowWidth, kRows * (kTile.y + kSpacing) - kSpacing));
    grid.Add<GridLayout>(2, kTile).m_Spacing = kSpacing;
    // Returns the icon, which two of the calls below use: one keeps it in the settings, the other
    // tints it.
    const auto add = [&](const char* name, const char* icon, Text text, Color color, Action action) -> Image& {
        const IconButton tile = AddTile(grid, name, icon, std::move(text), color);
        tile.button.m_OnClick.Add(settings, action);
        return tile.icon;
    };
    add("Language", "icons/language", Tr("Language"), kGo, &Setting_UI::OnPressLanguage);
    add("Save", "icons/cloud", Tr("Save"), kBuy, &Setting_UI::OnPressSaveGame);
    settings.m_GooglePlayConnectedImage =
        add("GameServices", "icons/link", Tr("Game services"), kGo, &Setting_UI::OpenPromptConnectGameServiceScreen);
    add("Rate", "icons/star", Tr("Rate the game"), kGo, &Setting_UI::OnPressRateButton).m_Color = kCoin;
    add("Chat", "icons/person", Tr("Player chat"), kLinkColor, &Setting_UI::OnPressDiscordButton);
    add("MoreGames", "icons/play", Tr("More games"), kLinkColor, &Setting_UI::OnPressMoreGamesButton);
    // The grid follows the order of its children, so this call's place among the others decides
    // where the three contact tiles appear.
    AddContactTiles(stage, settings, grid);
    add("Privacy", "icons/shield", Tr("Privacy Policy"), kLinkColor, &Setting_UI::GoToPrivacyPolicy);
    add("Terms", "icons/info", Tr("Terms of use"), kLinkColor, &Setting_UI::GoToTermsCondition);
    add("DeleteAccount", "icons/trash", Tr("Delete account"), kRefuse, &Setting_UI::OnPressDeleteAccount);

    const TextButton developer = AddButton(grid, "Developer", Place::Size(kTile.x, kTile.y), "Developer", kStorePoint);
    // The handle is dereferenced here and not at the tap, so m_CheatScreenGroup must be set before
    // AddTiles runs.
    developer.button.m_OnClick.Add(*settings.m_CheatScreenGroup, &SceneObject::SetActive, true);
    settings.m_CheatButton = developer.object;
}

void AddShopPlate(Setting_UI& settings, SceneObject& column) {
    SceneObject& plate = AddWell(column, "Shop", Place::Size(kRowWidth, kPlateHeight)).Object();
    // A tap shows the account that the shop belongs to.
    MakeTappable(plate).m_OnClick.Add(settings, &Setting_UI::OnPressAccount);
    AddIcon(plate, "Icon", kPlate.Picture(), "icons/shop");
    // The name fills the plate from 8 down to 66, since its bottom margin is the height less
    // kPlateSplit. The account line starts at that same 66, and the version beside the name is 66
    // - 8 = 58 high.
    settings.m_NameText =
        AddLabel(plate, "Name", Place::Fill(kPlate.TextLeft(), kNameInset, kPlateNameRight, kPlateHeight - kPlateSplit),
                 "", kHeading.Left());
    settings.m_AccountLineText = AddLabel(
        plate, "Account", Place::Fill(kPlate.TextLeft(), kPlateSplit, kVersionRight, kNameInset), "", kCaption.Left());
    AddIcon(plate, "More", kPlateMore, "icons/info");
    settings.m_VersionText =
        AddLabel(plate, "Version", Place::TopRight(kVersionRight, kNameInset, kVersionWidth, kPlateSplit - kNameInset),
                 "", kCaption.Right());
}

} // namespace

void BuildSettings(Stage& stage) {
    auto& settings = stage.AddScreen<Setting_UI>(ELayer::Sheets, "Settings");
    Stage::Get<Hud>().m_Settings.Opens(settings);

    // The prompts hang in the Prompts layer and not in the sheet, though the same component on the
    // Sheets layer drives them.
    SceneObject& prompts = stage.Layer(ELayer::Prompts).AddChild("Settings", Place::Fill());
    AddLanguageList(settings, prompts);
    AddGameServicePrompts(settings, prompts);
    AddAccountPrompt(settings, prompts);
    AddDeletionPrompts(settings, prompts);
    AddDeveloperPanel(settings, prompts);
    AddSavingNotices(settings, prompts);

    SceneObject& column =
        AddColumnLayout(AddSheet(settings, Tr("Settings"), ESheetHeight::Fixed).body, "Rows", Place::Fill(), kSpacing);
    // The column stacks its children in the order they are added: the plate at the top, then the
    // switches, then the tiles.
    AddShopPlate(settings, column);
    AddSwitches(settings, column);
    AddTiles(stage, settings, column);
}

} // namespace ff::scene
