#pragma once

namespace hm {

struct HomeScene;

/// Where the showroom's picture ends, and the lists of the home board and the garage begin.
inline constexpr float showroomHeight = 770;

void BuildHomeBoard(HomeScene& home);
void BuildSearchBoard(HomeScene& home);

}  // namespace hm
