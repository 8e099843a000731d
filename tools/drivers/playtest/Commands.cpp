/*
 * Reads one line of text, carries it out on the game and answers with one JSON object. RunCommand
 * looks the first word up in a table and hands the function a Call, from which it takes the
 * remaining words and into which it writes its results. Bad input is reported by throwing, and
 * RunCommand turns the exception into an error answer. The scale between points and pixels is a
 * global that RunCommand sets first, so commands must not run at the same time.
 */
#include "playtest/Commands.h"

#include "host/render/Bitmap.h"
#include "lifecycle/manager/CGameManager.h"
#include "platform/Compat.h"
#include "platform/Numeric.h"
#include "playtest/ArrangedGame.h"
#include "playtest/Playtest.h"
#include "playtest/StateJson.h"

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>

namespace ff {
namespace {

using Json = nlohmann::ordered_json;

/// Of the command that runs.
float g_PixelsPerPoint = 1;

/// The words of a line, taken from the left.
class Words {
public:
    // Drops carriage returns at the end, which would otherwise stick to the last word. An empty
    // line gives an empty view. Only a view is held, so the line must outlive this object.
    explicit Words(std::string_view line) : m_Rest(line.substr(0, line.find_last_not_of('\r') + 1)) {}

    // Takes just one blank after the word, so that Rest keeps the others: after the first word of
    // "type  hi", with two blanks, the rest is " hi" with one.
    std::string Next() {
        m_Rest.remove_prefix(std::min(m_Rest.find_first_not_of(kBlanks), m_Rest.size()));
        const std::string word(m_Rest.substr(0, m_Rest.find_first_of(kBlanks)));
        if (word.empty())
            throw PlaytestError("a word is missing");
        m_Rest.remove_prefix(std::min(word.size() + 1, m_Rest.size()));
        return word;
    }
    double Number() {
        const std::string word = Next();
        double value = 0;
        const auto [end, error] = FromChars(word.data(), word.data() + word.size(), value);
        // The whole word must be used up, so "12px" is refused. The comparison is negated so that
        // NaN, for which it is false, is refused too.
        if (error != std::errc() || end != word.data() + word.size() || !(std::abs(value) < kLargestNumber))
            throw PlaytestError("'" + word + "' is not a usable number");
        return value;
    }
    double Seconds() {
        const double seconds = Number();
        if (seconds < 0)
            throw PlaytestError("a time can't be negative");
        return seconds;
    }
    // Braces fix the order of evaluation, so x is read before y. With 2 pixels per point, "10 20"
    // becomes the pixel (20, 40).
    Vec2 Point() { return Vec2{Number(), Number()} * g_PixelsPerPoint; }
    // Looks at one character without taking it. A word that begins with a digit, a minus or a dot
    // counts as a number, even if Number would refuse it later.
    bool StartsWithNumber() const {
        const std::size_t start = m_Rest.find_first_not_of(kBlanks);
        return start != std::string_view::npos && m_Rest.find_first_of("-.0123456789") == start;
    }
    std::string Rest() const { return std::string(m_Rest); }
    bool AtEnd() const { return m_Rest.find_first_not_of(kBlanks) == std::string_view::npos; }

private:
    static constexpr std::string_view kBlanks = " \t";
    static constexpr double kLargestNumber = 1e10;

    std::string_view m_Rest;
};

// The way back from Words::Point, rounded to whole points: at 3 pixels per point, pixel 301
// becomes 100.
Json ToJson(Vec2 point) {
    return {RoundToInt(point.x / g_PixelsPerPoint), RoundToInt(point.y / g_PixelsPerPoint)};
}

void Describe(const UiSnapshot& ui, Json& answer) {
    // Both keys start as empty arrays, so a reader finds them even when nothing is on show.
    answer["texts"] = answer["controls"] = Json::array();
    for (const auto& [path, text, rect, overflows, hasMissingGlyphs] : ui.texts) {
        const Rect points{rect.min / g_PixelsPerPoint, rect.max / g_PixelsPerPoint};
        const Json box{RoundToInt(points.min.x), RoundToInt(points.min.y), RoundToInt(points.Size().x),
                       RoundToInt(points.Size().y)};
        answer["texts"].push_back({{"path", path},
                                   {"text", text},
                                   {"rect", box},
                                   {"overflow", overflows},
                                   {"missingGlyphs", hasMissingGlyphs}});
    }
    for (const auto& [path, label, at, size] : ui.controls)
        answer["controls"].push_back({{"path", path}, {"label", label}, {"at", ToJson(at)}, {"size", ToJson(size)}});
    // The key stays in the answer as null when there is no hint.
    answer["hint"] = ui.hint ? ToJson(*ui.hint) : Json();
    answer["keyboard"] = ui.isKeyboardOpen;
}

void Describe(const PlaytestStats& stats, Json& answer) {
    // Merges into the answer, so the "ok" that is already there survives.
    answer.update({{"frames", stats.frames},
                   {"faults", stats.faults},
                   {"customers", stats.customers},
                   {"drawCalls", stats.drawCalls},
                   {"glyphsPainted", stats.glyphsPainted},
                   {"picturesRasterised", stats.picturesRasterised},
                   {"untranslated", stats.untranslated},
                   {"missingPictures", stats.missingPictures},
                   {"picturesWaiting", stats.waitingPictures.size()},
                   {"waitingPictures", stats.waitingPictures}});
}

// Holds references to what RunCommand owns, so it must not be kept after the command. Copies share
// the same words: what one reads is gone for the others.
struct Call {
    Playtest& game;
    Words& words;
    Json& answer;
};

// "wait 2" lets two seconds pass, and "wait 2 drawn" also draws each of their frames. Any other
// ending is refused before time passes.
void Wait(Call call) {
    const double seconds = call.words.Seconds();
    if (call.words.AtEnd())
        return call.game.Wait(seconds);
    if (call.words.Next() != "drawn" || !call.words.AtEnd())
        throw PlaytestError("a wait is 'wait SECONDS' or 'wait SECONDS drawn'");
    call.game.WaitDrawn(seconds);
}

void Tap(Call call) {
    // The first character decides between a point and a path, so a path that began with a digit
    // would be read as a point.
    if (call.words.StartsWithNumber())
        call.game.Tap(call.words.Point());
    else
        call.game.Tap(call.words.Next());
}

void Hold(Call call) {
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated. Drag and Answers do the same.
    const std::string path = call.words.Next();
    call.game.Hold(path, call.words.Seconds());
}

void Drag(Call call) {
    const Vec2 from = call.words.Point();
    const Vec2 to = call.words.Point();
    call.game.Drag(from, to, call.words.Seconds());
}

void Network(Call call) {
    const std::string state = call.words.Next();
    if (state != "on" && state != "off")
        throw PlaytestError("the network is 'on' or 'off'");
    call.game.SetNetwork(state == "on");
}

void Answers(Call call) {
    const int failingPercent = RoundToInt(call.words.Number());
    call.game.SpoilAnswers(failingPercent, RoundToInt(call.words.Number()));
}

void Arrange(Call call) {
    const std::optional<EGameStage> stage = ParseGameStage(call.words.Next());
    if (!stage)
        throw PlaytestError("a game is 'new', 'middle' or 'late'");
    ArrangeGame(call.game, *stage);
}

/// In the first frames the state is not the player's yet, and the save is about to overwrite it.
void AwaitSave(Playtest& game) {
    if (!game.WaitUntil([] { return CGameManager::m_InitLoaded; }))
        throw PlaytestError("the save does not load");
}

void State(Call call) {
    // Waiting may run frames, so the state told is that of the moment when the save is in.
    AwaitSave(call.game);
    call.answer["state"] = Json::parse(PlayerStateAsJson());
}

void Reload(Call call) {
    // The game drops a request that comes in its first half second.
    if (!call.game.WaitUntil(CGameManager::CanChangeScene))
        throw PlaytestError("the scene can't be reloaded");
    call.game.Reload();
}

// The name is taken before the wait, so a missing one fails without running a frame. The value is
// the whole rest of the line and may contain blanks.
void Set(Call call) {
    const std::string member = call.words.Next();
    AwaitSave(call.game);
    SetPlayerStateMember(member, call.words.Rest());
}

const std::map<std::string, void (*)(Call)> kCommands{
    {"wait", Wait},
    {"skip-tutorial", [](Call call) { call.game.SkipTutorial(); }},
    {"boot", [](Call call) { call.game.WaitForShop(); }},
    {"ui", [](Call call) { Describe(call.game.Ui(), call.answer); }},
    {"tap", Tap},
    {"hold", Hold},
    {"press", [](Call call) { call.game.Press(call.words.Point()); }},
    {"lift", [](Call call) { call.game.Lift(); }},
    {"drag", Drag},
    {"pinch", [](Call call) { call.game.Pinch(static_cast<float>(call.words.Number())); }},
    {"scroll", [](Call call) { call.game.Scroll(call.words.Next()); }},
    {"back", [](Call call) { call.game.Back(); }},
    {"type", [](Call call) { call.game.Type(call.words.Rest()); }},
    {"state", State},
    {"set", Set},
    {"arrange", Arrange},
    {"reload", Reload},
    {"away", [](Call call) { call.game.Away(call.words.Number()); }},
    {"network", Network},
    {"answers", Answers},
    {"draw", [](Call call) { call.game.Draw(); }},
    {"shot", [](Call call) { call.game.Shot(call.words.Rest()); }},
    {"stats", [](Call call) { Describe(call.game.Stats(), call.answer); }},
    {"quit", [](Call call) { call.game.Quit(); }},
};

} // namespace

// Frames that ran before an error are not undone; only the answer tells of the failure.
std::string RunCommand(Playtest& game, const std::string& line, float pixelsPerPoint) {
    g_PixelsPerPoint = pixelsPerPoint;
    Json answer{{"ok", true}};
    try {
        Words words(line);
        // Inside the try block, so an empty line is answered with an error like any other bad
        // command.
        const std::string name = words.Next();
        const auto command = kCommands.find(name);
        if (command == kCommands.end())
            throw PlaytestError("there is no command '" + name + "'");
        command->second({game, words, answer});
    } catch (const std::exception& error) {
        // Replaces the whole answer, so nothing that a command wrote before it failed is left in
        // it.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // The indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced,
    // since the default handling would throw here, outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace ff
