// Finds what is wrong with the screen as it stands, without drawing it.
#pragma once

#include "host/text/TextShaper.h"

#include <set>
#include <string>
#include <vector>

namespace ff {

class Playtest;

class Inspector {
public:
    /// Labels are tried in each of these languages, by code. The first is the game's own, which is put back.
    /// Text that has shrunk to less than `smallestText` units is a flaw, though it fits.
    explicit Inspector(std::vector<std::string> languages, float smallestText = 0)
        : m_Languages(std::move(languages)), m_SmallestText(smallestText) {}

    /// One line for each flaw that has not been reported before.
    std::vector<std::string> Inspect(Playtest& game);

private:
    void InspectLabels();
    void InspectLabel(const Label& label);
    void InspectControls(Playtest& game);
    void InspectPictures();
    /// The guide never hides what she points at.
    void InspectGuide();
    void Report(std::string flaw);

    std::vector<std::string> m_Languages;
    float m_SmallestText;
    host::TextShaper m_Shaper;
    /// The labels and pictures that have been looked at, and the flaws found.
    std::set<std::string> m_Seen;
    std::vector<std::string> m_NewFlaws;
};

/// English, and every language that has a catalogue.
std::vector<std::string> TranslatedLanguages();

} // namespace ff
