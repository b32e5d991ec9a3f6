#pragma once

namespace hm {

struct HomeScene;
struct Stages;

// The boards around a run.
void BuildLoadingBoard(HomeScene& home);
void BuildPauseBoard(HomeScene& home);
void BuildContinueBoard(HomeScene& home);
void BuildReviveBoard(HomeScene& home);
void BuildResultBoard(HomeScene& home, const Stages& stages);

}  // namespace hm
