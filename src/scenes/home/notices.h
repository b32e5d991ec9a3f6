#pragma once

namespace hm {

struct HomeScene;

/// The hint box, the waiting panel and the toast.
void BuildNotices(HomeScene& home);

}  // namespace hm
