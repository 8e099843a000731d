/*
 * Turns JSON descriptions of instruments and clips into notes with absolute times in seconds and
 * pitches in hertz. ReadClips loads the instruments once and passes them to ReadClip with each
 * description. ReadClip walks the tracks and gives every line of words to ReadLine, handing the
 * running step count from line to line, so bars and swing are counted from the start of the track.
 * Problems are thrown as exceptions, and those met inside a clip get its name put in front.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ff::sound {
namespace {

using Json = nlohmann::json;

/// How a clip's steps fall in time.
struct Metre {
    double step = 0;  ///< Seconds.
    double swing = 0; ///< Share of a step by which every second step comes late.
    int bar = 1;      ///< Steps.

    // With a step of 0.2 and a swing of 0.5, steps 0 to 3 fall at 0, 0.3, 0.4 and 0.7 seconds.
    // Even steps stay on the grid.
    double Seconds(int steps) const { return (steps + (steps % 2) * swing) * step; }
};

Json ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    return Json::parse(file);
}

/// "A4" is 440. There are no sharps or flats: the whole game is in C major.
double Hertz(const std::string& pitch) {
    // A letter's index is its distance from C in semitones, and the blanks hold the places of the
    // black keys. A is at 9, so "C5" gives 12 - 9 = 3 semitones above A4, about 523 Hz.
    constexpr std::string_view kOctave = "C D EF G A B";
    if (pitch.size() != 2 || kOctave.find(pitch[0]) == std::string_view::npos || pitch[1] < '0' || pitch[1] > '8')
        throw std::runtime_error("'" + pitch + "' is no pitch");
    const int fromC4 = static_cast<int>(kOctave.find(pitch[0])) + 12 * (pitch[1] - '4');
    return 440 * std::exp2((fromC4 - 9) / 12.0);
}

/// Cuts "<mark><number>" off the end of a word and returns the number, or 1 if there is none.
double TakeSuffix(std::string& word, char mark) {
    const std::size_t at = word.find(mark);
    if (at == std::string::npos)
        return 1;
    const double value = std::stod(word.substr(at + 1));
    word.resize(at);
    return value;
}

Instrument ReadInstrument(const Json& json) {
    Instrument instrument;
    for (const Json& overtone : json.at("overtones")) {
        instrument.overtones.push_back({overtone.value("ratio", 1.0), overtone.value("gain", 1.0),
                                        overtone.value("decay", 0.0), overtone.value("noiseWidth", 0.0)});
    }
    // A missing key keeps the default that Score.h gives the member.
    instrument.attack = json.value("attack", instrument.attack);
    instrument.release = json.value("release", instrument.release);
    instrument.bend = json.value("bend", instrument.bend);
    instrument.bendTime = json.value("bendTime", instrument.bendTime);
    instrument.vibrato = json.value("vibrato", instrument.vibrato);
    return instrument;
}

/// Appends the notes of one line, which begins at `step`, and returns the step after it.
int ReadLine(const std::string& line, int step, const Metre& metre, double gain, std::vector<Note>& notes) {
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        if (word == "|") {
            // Since `step` runs on across lines and repeats, a bar may begin in one line and end
            // in the next.
            if (step % metre.bar != 0)
                throw std::runtime_error("a bar is not full in '" + line + "'");
            continue;
        }
        const double accent = TakeSuffix(word, '@');
        const int end = step + static_cast<int>(TakeSuffix(word, ':'));
        const double start = metre.Seconds(step);
        // A rest gives an empty chord: no note is added, but the step still moves on.
        std::istringstream chord(word == "." ? "" : word);
        for (std::string pitch; std::getline(chord, pitch, '+');)
            notes.push_back({start, metre.Seconds(end) - start, Hertz(pitch), gain * accent});
        step = end;
    }
    return step;
}

Clip ReadClip(const std::string& name, const Json& json, const Json& instruments) {
    const Metre metre{json.at("step").get<double>(), json.value("swing", 0.0), json.value("bar", 1)};
    Clip clip{.name = name,
              .peak = json.at("peak").get<double>(),
              .reverb = json.value("reverb", 0.0),
              .isLoop = json.value("loop", false)};
    for (const Json& part : json.at("tracks")) {
        Track track{ReadInstrument(instruments.at(part.at("instrument").get<std::string>()))};
        int step = 0;
        for (int pass = 0; pass < part.value("repeat", 1); ++pass) {
            for (const Json& line : part.at("notes"))
                step = ReadLine(line.get<std::string>(), step, metre, part.value("gain", 1.0), track.notes);
        }
        // Comparing doubles exactly works here, because equal step counts go through the same
        // formula with the same metre. The first track has nothing to match yet and sets the
        // length.
        if (clip.isLoop && !clip.tracks.empty() && metre.Seconds(step) != clip.seconds)
            throw std::runtime_error("the tracks of a loop must be equally long");
        clip.seconds = std::max(clip.seconds, metre.Seconds(step));
        clip.tracks.push_back(std::move(track));
    }
    // Catches a clip without tracks as well as one whose tracks hold no steps.
    if (clip.seconds <= 0)
        throw std::runtime_error("it has no length");
    return clip;
}

} // namespace

std::vector<Clip> ReadClips(const std::filesystem::path& folder) {
    const Json instruments = ReadFile(folder / "instruments.json");
    std::vector<Clip> clips;
    for (const char* file : {"effects.json", "loops.json", "music.json"}) {
        const Json descriptions = ReadFile(folder / file);
        for (const auto& [name, description] : descriptions.items()) {
            // JSON errors and failed number conversions derive from std::exception too, so they
            // also come out with the clip's name.
            try {
                clips.push_back(ReadClip(name, description, instruments));
            } catch (const std::exception& error) {
                throw std::runtime_error(name + ": " + error.what());
            }
        }
    }
    return clips;
}

} // namespace ff::sound
