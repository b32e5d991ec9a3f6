#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace hm {

/// Announces objects that are about to be copied together. While the plan lives, a copy of a `Ref` to one of them
/// points at that object's copy, whether it has been made yet or not.
class CopyPlan {
public:
    CopyPlan() = default;
    CopyPlan(const CopyPlan&) = delete;
    CopyPlan& operator=(const CopyPlan&) = delete;
    ~CopyPlan() {
        for (detail::Anchor* anchor : originals_) detail::Release(std::exchange(anchor->copy, nullptr));
    }

    void Add(const Tracked& original) {
        originals_.push_back(original.anchor_);
        original.anchor_->copy = detail::NewAnchor();
    }

private:
    std::vector<detail::Anchor*> originals_;
};

}  // namespace hm
