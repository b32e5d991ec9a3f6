#pragma once

namespace hm {

struct HomeScene;

/// The hub and all its popups. The play board must have been built.
void BuildPopups(HomeScene& home);

}  // namespace hm
