#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace hm {

/// Thrown by the use of an empty `Ref`.
class EmptyRefError : public std::logic_error {
public:
    EmptyRefError() : std::logic_error("use of an empty reference") {}
};

class Tracked;

namespace detail {

/// What the references to one object share; it outlives the object. Main thread only.
struct Anchor {
    Tracked* target = nullptr;
    Anchor* copy = nullptr;  ///< While the target's tree is being copied: the anchor of the target's copy.
    int users = 1;
};

inline Anchor* Retain(Anchor* anchor) {
    if (anchor) ++anchor->users;
    return anchor;
}
Anchor* NewAnchor();
void Release(Anchor* anchor);
[[noreturn]] void ThrowEmptyRef();

}  // namespace detail

/// Base of everything that a `Ref` can point at, and that can own a signal connection or a tween.
class Tracked {
public:
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    Tracked(const Tracked& original);
    ~Tracked();

    /// Empties every reference to this object ahead of its destructor.
    void Expire() { anchor_->target = nullptr; }
    bool HasExpired() const { return anchor_->target == nullptr; }

private:
    template <class>
    friend class Ref;
    friend class CopyPlan;

    detail::Anchor* anchor_;
};

/// A weak reference: empty once its target is destroyed, and an exception when used while empty.
///
/// `T` may be incomplete, or an interface that the target implements. A reference that is copied along with an object
/// tree (see `Instantiate`) and points into that tree comes out pointing at the copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Tracked> Ref(U* target) : Ref(target, target) {}

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Tracked> Ref(U& target) : Ref(&target, &target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other ? other.anchor_->target : nullptr, other.Get()) {}

    /// Refers to `part`, which is a base or a member of `whole`, for as long as `whole` lives.
    Ref(const Tracked* whole, T* part) {
        if (!whole || !part) return;
        anchor_ = detail::Retain(whole->anchor_);
        offset_ = reinterpret_cast<const char*>(part) - reinterpret_cast<const char*>(whole);
    }

    Ref(const Ref& other)
        : anchor_(detail::Retain(other.anchor_ && other.anchor_->copy ? other.anchor_->copy : other.anchor_)),
          offset_(other.offset_) {}
    Ref(Ref&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)), offset_(other.offset_) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(anchor_, other.anchor_);
        offset_ = other.offset_;
        return *this;
    }
    ~Ref() {
        if (anchor_) detail::Release(anchor_);
    }

    explicit operator bool() const { return anchor_ && anchor_->target; }

    /// The target, or null.
    T* Get() const {
        // Spelled out, so that the analyser sees `anchor_` tested before it is read.
        return anchor_ && anchor_->target ? reinterpret_cast<T*>(reinterpret_cast<char*>(anchor_->target) + offset_)
                                          : nullptr;
    }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) detail::ThrowEmptyRef();
        return Get();
    }

    /// Empty references are all equal, so key maps by `SceneObject::Id` rather than by reference.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    detail::Anchor* anchor_ = nullptr;
    std::ptrdiff_t offset_ = 0;  // From the target's Tracked base, so that it also holds for a copy not yet made.
};

}  // namespace hm
