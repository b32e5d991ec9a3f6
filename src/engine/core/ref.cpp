/*
 * Counts the users of each anchor and ties a tracked object's lifetime to its anchor's target.
 */
#include "engine/core/ref.h"

namespace hm {

detail::Anchor* detail::NewAnchor() {
    return std::make_unique<Anchor>().release();
}

void detail::Release(Anchor* anchor) {
    if (--anchor->users == 0) std::default_delete<Anchor>()(anchor);
}

void detail::ThrowEmptyRef() {
    throw EmptyRefError();
}

Tracked::Tracked() : anchor_(detail::NewAnchor()) {
    anchor_->target = this;
}

// Taking over the anchor planned for this copy makes references that were copied earlier point
// here.
Tracked::Tracked(const Tracked& original)
    : anchor_(original.anchor_->copy ? detail::Retain(original.anchor_->copy) : detail::NewAnchor()) {
    anchor_->target = this;
}

Tracked::~Tracked() {
    Expire();
    detail::Release(anchor_);
}

}  // namespace hm
