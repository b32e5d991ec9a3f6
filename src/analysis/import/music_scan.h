#pragma once

namespace hm::GlobalFunc {

/// Scans the player's music if that is allowed, and otherwise asks for the permission if it may still be asked for.
void GetPerMissionScanning();

/// Lists the player's music files and opens the board that chooses among them.
void ScanningSongs();

}  // namespace hm::GlobalFunc
