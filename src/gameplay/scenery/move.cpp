/*
 * The object travels forward while tiles from the pool are laid ahead of it, one tile length
 * apart. The pools must exist before the first tile is placed, so Start creates them first.
 */
#include "gameplay/scenery/move.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "framework/pools/pool_manager.h"

namespace hm {
namespace {

constexpr int copiesPerTile = 2;
constexpr float tileLength = 50;
constexpr float lookAhead = 100;

}  // namespace

void Move::Start() {
    for (const auto& tile : Tiles) PoolManager::Instance()->CreatePool(tile, copiesPerTile);
    for (int i = 0; i < starTiles; ++i) PlaceTile();
}

void Move::Update() {
    // With two starting tiles zPos is 100, so the third is laid once z passes 0; a frame lays one
    // at most.
    if (zPos < Object().Position().z + lookAhead) PlaceTile();
    Object().Translate(forward * speed * Time::Delta());
}

void Move::PlaceTile() {
    if (Tiles.empty()) return;
    std::vector<int> others;
    for (const auto& tile : Tiles) {
        if (tile->Id() != prevRand_) others.push_back(tile->Id());
    }
    // A lone tile leaves no others, and its id is simply kept.
    if (!others.empty()) prevRand_ = others[Random::Range(0, static_cast<int>(others.size()))];
    PoolManager::Instance()->Reuse(prevRand_, {0, 0, zPos}, noRotation);
    zPos += tileLength;
}

}  // namespace hm
