#pragma once

/// What a lane of a chart row can hold. An item's template is named with its code.
namespace hm::ItemCode {

inline constexpr int note = 1101;
inline constexpr int obstacle = 1201;
inline constexpr int smallJump = 1301;
inline constexpr int cup = 1501;
inline constexpr int coins = 1502;  ///< One of the song's group of coins, which are all paid at once.
inline constexpr int coin = 1503;
inline constexpr int jumpMark = 1601;
inline constexpr int driftRight = 2601;
inline constexpr int driftLeft = 2602;

constexpr bool IsDrift(int code) {
    return code == driftRight || code == driftLeft;
}

/// The decorations that a line links from row to row.
constexpr bool IsChained(int code) {
    return code == 1701 || code == 1702;
}

}  // namespace hm::ItemCode
