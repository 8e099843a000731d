// What a clip is made of, as read from the descriptions in assets/sound (see the README there).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ff::sound {

/// One component of an instrument's tone: a sine, or a band of noise when `noiseWidth` is set.
struct Overtone {
    double ratio = 1; ///< Its frequency over the note's.
    double gain = 1;
    double decay = 0;      ///< Seconds to fall to 1/e; 0 holds its level.
    double noiseWidth = 0; ///< Bandwidth over frequency.
};

struct Instrument {
    std::vector<Overtone> overtones;
    double attack = 0.003; ///< Seconds.
    double release = 0.05; ///< Seconds of fading after the note's written end.
    double bend = 0;       ///< Semitones off the written pitch at which a note starts.
    double bendTime = 1;   ///< Seconds that it takes to reach the written pitch.
    double vibrato = 0;    ///< Semitones.
};

struct Note {
    double start = 0;  ///< Seconds.
    double length = 0; ///< Seconds.
    double hertz = 0;
    double gain = 1;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
};

struct Clip {
    std::string name;
    std::vector<Track> tracks;
    double seconds = 0; ///< The written length. A clip that is no loop rings on after it.
    double peak = 0;    ///< Level of the loudest sample, of a full scale of 1.
    double reverb = 0;  ///< Share of the room in the mix.
    bool isLoop = false;
};

/// Every clip described in the folder. Throws on a description that makes no sense, naming the clip.
std::vector<Clip> ReadClips(const std::filesystem::path& folder);

} // namespace ff::sound
