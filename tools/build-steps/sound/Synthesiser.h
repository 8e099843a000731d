// Turns a clip's notes into samples. The same description always gives the same samples.
#pragma once

#include <vector>

namespace ff::sound {

struct Clip;

constexpr int kSampleRate = 44100;

/// Mono, from -1 to 1.
using Samples = std::vector<double>;

Samples Synthesise(const Clip& clip);

} // namespace ff::sound
