#pragma once

#include "audio/synth.h"
#include "music/performance.h"

namespace hm::builder {

/// The finished song. Each player is set to a measured loudness, so any sound sits well in any role, and all songs
/// come out equally loud.
Audio MixDown(const Score& score, const Performance& performance, Synth& synth);

/// Everything that `MixDown` reads, as a text. A new title or price leaves it as it is.
std::string MixInputs(const Score& score, const Performance& performance);

}  // namespace hm::builder
