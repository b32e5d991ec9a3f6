#pragma once

namespace hm {

struct HomeScene;

// The boards around a run.
void BuildLoadingBoard(HomeScene& home);
void BuildPauseBoard(HomeScene& home);
void BuildContinueBoard(HomeScene& home);
void BuildReviveBoard(HomeScene& home);
void BuildResultBoard(HomeScene& home);

}  // namespace hm
