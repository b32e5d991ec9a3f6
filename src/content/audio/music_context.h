#pragma once

#include <optional>

namespace hm {

/// What the home music needs of the game above it, reached as `Global<MusicContext>()`. This base is a game in which
/// nothing is going on.
class MusicContext {
public:
    virtual ~MusicContext() = default;

    virtual bool IsRunInProgress() const { return false; }
    /// Whether a song is being entered.
    virtual bool IsEnteringGame() const { return false; }
    /// The id of the home list's second entry, if that is a song.
    virtual std::optional<int> SecondListedSongId() const { return std::nullopt; }
};

}  // namespace hm
