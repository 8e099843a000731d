#include "Synthesiser.h"

#include "Score.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <utility>

namespace ff::sound {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kVibratoHertz = 5;
constexpr double kHighestHertz = 16000;
constexpr double kReverbSeconds = 2;
/// An effect ends where it has fallen to this share of its peak, so that it frees its source early.
constexpr double kInaudible = 0.004;
constexpr double kFadeOutSeconds = 0.01;

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

/// Rises from 0 to 1 without a corner at either end; a corner would be heard as a click.
double Ramp(double progress) {
    const double t = std::clamp(progress, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// White noise through a band-pass filter whose centre may move from sample to sample.
class NoiseBand {
public:
    double Next(double hertz, double width) {
        m_Seed = m_Seed * 1664525U + 1013904223U;
        const double white = m_Seed / 2147483648.0 - 1;
        const double g = std::tan(kPi * hertz / kSampleRate);
        const double band = (m_Band + g * (white - m_Low)) / (1 + g * (g + width));
        m_Band = 2 * band - m_Band;
        m_Low += 2 * g * band;
        // A narrow or low band lets less through; this keeps all of them about as loud as a sine.
        return band * std::sqrt(width / g);
    }

private:
    std::uint32_t m_Seed = 1;
    double m_Band = 0;
    double m_Low = 0;
};

Samples PlayNote(const Instrument& instrument, double hertz, double length) {
    Samples samples(SampleCount(length + instrument.release));
    std::vector<NoiseBand> noise(instrument.overtones.size());
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double semitones = instrument.bend * std::max(0.0, 1 - time / instrument.bendTime) +
                                 instrument.vibrato * Ramp(2 * time) * std::sin(2 * kPi * kVibratoHertz * time);
        const double pitch = hertz * std::exp2(semitones / 12);
        phase += 2 * kPi * pitch / kSampleRate;
        for (std::size_t k = 0; k < noise.size(); ++k) {
            const Overtone& overtone = instrument.overtones[k];
            if (pitch * overtone.ratio > kHighestHertz)
                continue;
            const double wave = overtone.noiseWidth > 0 ? noise[k].Next(pitch * overtone.ratio, overtone.noiseWidth)
                                                        : std::sin(phase * overtone.ratio);
            samples[i] += wave * overtone.gain * (overtone.decay > 0 ? std::exp(-time / overtone.decay) : 1);
        }
        samples[i] *= Ramp(time / instrument.attack) * Ramp(1 - (time - length) / instrument.release);
    }
    return samples;
}

void MixTrack(const Track& track, Samples& mix) {
    std::map<std::pair<double, std::size_t>, Samples> played; // A tune repeats few different notes.
    for (const Note& note : track.notes) {
        Samples& samples = played[{note.hertz, SampleCount(note.length)}];
        if (samples.empty())
            samples = PlayNote(track.instrument, note.hertz, note.length);
        const std::size_t start = SampleCount(note.start);
        mix.resize(std::max(mix.size(), start + samples.size()));
        for (std::size_t i = 0; i < samples.size(); ++i)
            mix[start + i] += samples[i] * note.gain;
    }
}

/// A small warm room: damped echoes side by side, smeared by all-pass filters.
void AddReverb(Samples& mix, double share) {
    constexpr std::size_t kEchoDelays[] = {1153, 1327, 1523, 1709, 1931, 2129};
    constexpr std::size_t kSmearDelays[] = {211, 353, 571};
    constexpr double kFeedback = 0.76;
    constexpr double kDamping = 0.45;
    constexpr double kSmear = 0.6;

    mix.resize(mix.size() + SampleCount(kReverbSeconds));
    Samples room(mix.size());
    for (const std::size_t delay : kEchoDelays) {
        Samples line(delay);
        double damped = 0;
        for (std::size_t i = 0; i < mix.size(); ++i) {
            damped = std::lerp(line[i % delay], damped, kDamping);
            line[i % delay] = mix[i] + damped * kFeedback;
            room[i] += damped / std::size(kEchoDelays);
        }
    }
    for (const std::size_t delay : kSmearDelays) {
        Samples line(delay);
        for (std::size_t i = 0; i < room.size(); ++i) {
            const double delayed = line[i % delay];
            line[i % delay] = room[i] + delayed * kSmear;
            room[i] = delayed - line[i % delay] * kSmear;
        }
    }
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] += room[i] * share;
}

/// Lays what rings past the end over the beginning, which is what would be heard there on a second pass.
void CloseLoop(Samples& mix, std::size_t length) {
    for (std::size_t i = length; i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length);
}

double Peak(const Samples& samples) {
    double peak = 0;
    for (const double sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void TrimTail(Samples& mix) {
    const double floor = Peak(mix) * kInaudible;
    while (!mix.empty() && std::abs(mix.back()) < floor)
        mix.pop_back();
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[mix.size() - 1 - i] *= Ramp(static_cast<double>(i) / (kFadeOutSeconds * kSampleRate));
}

} // namespace

Samples Synthesise(const Clip& clip) {
    Samples mix(SampleCount(clip.seconds));
    for (const Track& track : clip.tracks)
        MixTrack(track, mix);
    if (clip.reverb > 0)
        AddReverb(mix, clip.reverb);
    if (clip.isLoop)
        CloseLoop(mix, SampleCount(clip.seconds));
    else
        TrimTail(mix);
    if (const double peak = Peak(mix); peak > 0) {
        for (double& sample : mix)
            sample *= clip.peak / peak;
    }
    return mix;
}

} // namespace ff::sound
