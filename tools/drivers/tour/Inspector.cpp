/*
 * Looks over the screen that a running game shows at the moment and describes flaws in its labels,
 * controls, pictures and tutorial guide as sentences. `Inspect` runs the separate checks in turn,
 * and they hand what they find to `Report`, which collects it until `Inspect` returns the list.
 * `m_Seen` is shared by all of this: it holds reported flaws, inspected labels and checked picture
 * names, so that repeated inspections bring up only what is new. The label check switches the game
 * through every language and must end in the first one, since the checks after it read the same
 * live scene.
 */
#include "tour/Inspector.h"

#include "core/state/CPlayerData.h"
#include "lifecycle/tutorial/TutorialGuide.h"
#include "platform/Assets.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Localisation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pointer.h"
#include "playtest/Playtest.h"
#include "scene/kit/Theme.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <regex>

namespace ff {
namespace {

/// It is written in another script, so an English word stands out in it.
constexpr std::string_view kTelltaleLanguage = "ru";

// A word is three letters in a row, either all capitals or with only the first free to be one.
// "Buy" and "NEW" count, while "OK" and "x2" don't. Names are exempt because they stay as they are
// in every language.
bool HasEnglishWord(const Label& label) {
    // Static, because compiling the expression for each label would be slow.
    static const std::regex word("[A-Za-z][a-z]{2}|[A-Z]{3}");
    const std::string path = label.Object().Path();
    const bool isName = !label.m_Language.empty() || label.Shown() == CPlayerData::PlayerName() ||
                        (path.ends_with("/Name") && path.find("/Front/") != std::string::npos) ||
                        path.ends_with("NameSign/Face/Name") || path.ends_with("/PlayerId") ||
                        path.ends_with("Rows/Shop/Account") ||
                        path.ends_with("ProfileSignIn/Prompt/Frame/Body/Name/Text");
    return !isName && std::regex_search(label.Shown(), word);
}

} // namespace

// The waiting pictures are those of the last drawing, so a frame should have been drawn before
// this.
std::vector<std::string> Inspector::Inspect(Playtest& game) {
    InspectLabels();
    InspectControls(game);
    InspectPictures();
    InspectGuide();
    for (const std::string& name : game.Stats().waitingPictures)
        Report("the picture " + name + " is still waiting to be drawn");
    // Hands over the new flaws and leaves the list empty for the next inspection. `m_Seen` stays,
    // so they are not reported again.
    return std::exchange(m_NewFlaws, {});
}

/// Points of the hand's picture, in shares of its square from the top left: the finger, the palm and the cuff.
constexpr std::array<Vec2, 9> kOnTheHand{{{0.5f, 0.06f},
                                          {0.5f, 0.25f},
                                          {0.5f, 0.45f},
                                          {0.7f, 0.55f},
                                          {0.9f, 0.6f},
                                          {0.25f, 0.6f},
                                          {0.6f, 0.75f},
                                          {0.7f, 0.88f},
                                          {0.5f, 0.9f}}};

// Tests points on the hand and not its whole square, so a target under an empty corner is no flaw.
// The shares count from the top and the local rectangle from the bottom: in a square from 0 to
// 100, the fingertip at (0.5, 0.06) is at (50, 94). The transform brings in the hand's rotation
// and scale.
bool HandCovers(const SceneObject& hand, const Rect& area) {
    const Rect square = hand.LocalRect();
    return std::ranges::any_of(kOnTheHand, [&](Vec2 share) {
        const Vec2 local = square.min + Vec2(share.x, 1 - share.y) * square.Size();
        return area.Contains(Vec2(TransformPoint(hand.ToWorld(), Vec3(local, 0))));
    });
}

void Inspector::InspectGuide() {
    const TutorialGuide* guide = Scene::Find<TutorialGuide>();
    if (!guide)
        return;
    // The middle of the ring has to lie within the object to be tapped; the rest of the ring may
    // reach beyond it.
    if (const SceneObject* tapped = guide->TappedAt();
        tapped && !Pointer::ScreenBounds(*tapped).Contains(Pointer::ScreenBounds(*guide->m_Marker).Center()))
        Report("the guide's ring lies beside " + tapped->Path() + ", where she asks for a tap");
    const SceneObject* target = guide->PointedAt();
    if (!target)
        return;
    const Rect bounds = Pointer::ScreenBounds(*target);
    for (const SceneObject* hand : guide->m_Hand->Children())
        if (hand->IsShown() && HandCovers(*hand, bounds))
            Report("the guide's hand covers " + target->Path() + ", at which it points");
    // Her own button to go on is part of her.
    if (!guide->m_Speaker->IsShown() || target->IsInside(*guide->m_Speaker))
        return;
    // One overlapping part is enough, and the rest would only give the same sentence.
    for (const SceneObject* part : guide->m_Speaker->Children())
        if (part->IsShown() && !Pointer::ScreenBounds(*part).Intersect(bounds).IsEmpty())
            return Report("the guide stands over " + target->Path() + ", at which she points");
}

void Inspector::InspectLabels() {
    std::vector<const Label*> labels = ScreenReader::VisibleLabels();
    // The key is the path with the text, so a label is inspected again once it reads differently.
    // It is taken before any switch of language, which keeps translations from counting as new
    // labels.
    std::erase_if(labels,
                  [&](const Label* label) { return !m_Seen.insert(label->Object().Path() + label->Shown()).second; });
    if (labels.empty())
        return;
    // The same label pointers serve for every language, so a switch has to leave the labels alive.
    // `m_Languages` must hold at least one entry, the language to return to.
    for (const std::string& language : m_Languages) {
        if (language != Localisation::Language())
            Localisation::SetLanguage(language);
        for (const Label* label : labels)
            InspectLabel(*label);
        for (const std::string& term : Localisation::Untranslated())
            Report(fmt::format("{} lacks \"{}\"", language, term));
    }
    if (Localisation::Language() != m_Languages.front())
        Localisation::SetLanguage(m_Languages.front());
}

// Judges the label in the language set at the moment, so the caller has to switch first.
void Inspector::InspectLabel(const Label& label) {
    const auto report = [&](std::string_view flaw) {
        Report(fmt::format("{} \"{}\" {}: {}", Localisation::Language(), label.Shown(), flaw, label.Object().Path()));
    };
    const host::ShapedText& shaped = m_Shaper.Shape(label);
    // Text that overflows is not also reported as shrunk. A label designed smaller than the limit
    // is held to its own size: with a limit of 12, one of size 10 is reported at 9 but not at 10,
    // and one of size 20 at 11 but not at 13.
    if (shaped.overflows)
        report("overflows");
    else if (shaped.fontSize < std::min(m_SmallestText, label.m_Size))
        report(fmt::format("has shrunk to {:.0f}", shaped.fontSize));
    if (shaped.hasMissingGlyphs)
        report("has a missing glyph");
    if (Localisation::Language() == kTelltaleLanguage && HasEnglishWord(label))
        report("stays in English");
}

/// The least that a fingertip needs, on any display.
constexpr float kFingerPixels = 44;

// Checks each control twice, in the scene's own units and in display pixels, and reports at most
// one of the two. A size of zero means that there is no rectangle to judge, and is passed over.
void Inspector::InspectControls(Playtest& game) {
    std::set<std::string> paths;
    for (const UiSnapshot::Control& control : game.Ui().controls) {
        // What follows looks the object up by its path, which can't tell two controls of the same
        // path apart.
        if (!paths.insert(control.path).second) {
            Report("two controls have the path " + control.path);
            continue;
        }
        // What is in the shop has no rectangle of its own. The camera's zoom sizes it on the display, and a piece
        // of furniture or a pedestal is as large there as it is drawn; the stands' table and the rest must take a
        // finger as they are.
        const Vec2 size = game.Find(control.path).Size();
        const bool isZoomedTo =
            control.path.starts_with("Shop/Furniture/") || control.path.starts_with("Shop/Pedestals/");
        const bool isSizedOnDisplay = !isZoomedTo && control.size != Vec2(0);
        // The half unit allows for rounding, here and below: with 44 pixels asked for, 43.5 passes
        // and 43.4 does not.
        if (size != Vec2(0) && std::min(size.x, size.y) < scene::theme::kTouch - 0.5f)
            Report(fmt::format("{:.0f} by {:.0f} is too small for a finger: {}", size.x, size.y, control.path));
        // And on the display, in its own pixels, which a web page calls its CSS pixels.
        else if (isSizedOnDisplay && std::min(control.size.x, control.size.y) < kFingerPixels - 0.5f)
            Report(fmt::format("{:.0f} by {:.0f} pixels is too small for a finger: {}", control.size.x, control.size.y,
                               control.path));
    }
}

// A name goes into `m_Seen` before its file is looked for, so the disk is asked only once for each
// picture.
void Inspector::InspectPictures() {
    for (const std::string& name : Sprite::AllNames())
        if (m_Seen.insert(name).second && !std::filesystem::exists(Assets::Path("assets/art/" + name + ".svg")))
            Report("there is no picture " + name);
}

// The sentence itself identifies the flaw. The same fault with another number or path in it counts
// as a new one.
void Inspector::Report(std::string flaw) {
    if (m_Seen.insert(flaw).second)
        m_NewFlaws.push_back(std::move(flaw));
}

// English comes first and the others follow in alphabetical order, which the set provides. "en.po"
// is skipped so that English isn't listed twice. If the folder can't be opened, the error code
// makes the loop run over nothing, and only English is left.
std::vector<std::string> TranslatedLanguages() {
    std::set<std::string> codes;
    std::error_code noFolder;
    for (const auto& file : std::filesystem::directory_iterator(Assets::Path("assets/translations"), noFolder))
        if (file.path().extension() == ".po" && file.path().stem() != "en")
            codes.insert(file.path().stem());
    std::vector<std::string> languages{"en"};
    languages.insert(languages.end(), codes.begin(), codes.end());
    return languages;
}

} // namespace ff
