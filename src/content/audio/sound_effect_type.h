#pragma once

namespace hm {

/// The named effects. Each value's name is that of its clip.
enum class SoundEffectType {
    click,
    revive,
    start,
    firework,
    cup,
    dead,
    trophy,
    cheer,
    SettlementFailed,
    changeColor,
    coin1502,
    coin1503,
};

}  // namespace hm
