#pragma once

#include <string>
#include <string_view>

#include "audio/audio.h"
#include "source/source_text.h"

namespace hm::builder {

/// An MP3 file whose header tells a decoder the encoder's delay, so that it decodes to the frame.
std::string EncodeMp3(const Audio& audio);
std::string EncodeWav(const Audio& audio);
/// A drawing as a square PNG file.
std::string EncodePng(const Source& svg, int sizePixels, float cornerPixels);

/// The SHA-1 digest in Base64, as the version files list it.
std::string Digest(std::string_view bytes);

}  // namespace hm::builder
