/*
 * Finds which solid boxes overlap which triggers and tells the components of both objects when
 * that changes. Enabled boxes enlist in one shared `Contacts`, whose `Step` compares the pairs
 * found now with those left from the step before. Exits are reported before enters.
 */
#include "engine/physics/box_collider.h"

#include "engine/core/application.h"
#include "engine/scene/scene_object.h"

namespace hm {
namespace {

/// The live boxes and which of them are in contact.
class Contacts {
public:
    Contacts() {
        // The connection captures `this`, so the object must stay at its address for as long as
        // the phase fires.
        App().At(Phase::Contacts).ConnectForever([this] { Step(); });
    }

    void Add(BoxCollider& box) { boxes_.emplace_back(box); }

    void Remove(const Ref<BoxCollider>& box) {
        std::erase(boxes_, box);
        // Dropping the pair here is what makes a disabled box leave without an exit; if it is
        // enabled again while overlapping, it gets a new enter.
        std::erase_if(touching_, [&](const Pair& pair) { return pair.body == box || pair.trigger == box; });
    }

private:
    struct Pair {
        Ref<BoxCollider> body, trigger;

        // A reference may have become empty, so both are tested before either box is asked.
        bool IsLive() const { return body && trigger && body->IsLive() && trigger->IsLive(); }
        friend bool operator==(const Pair&, const Pair&) = default;
    };
    using Callback = void (Component::*)(SceneObject&);

    void FindOverlapping(std::vector<Pair>& pairs) const {
        pairs.clear();
        for (const auto& body : boxes_) {
            // Only a body with a trigger makes a pair, always in that order, so a contact is
            // listed once and compares equal from step to step.
            if (body->isTrigger) continue;
            for (const auto& trigger : boxes_) {
                if (trigger->isTrigger && Overlap(body->WorldBox(), trigger->WorldBox())) {
                    pairs.push_back({body, trigger});
                }
            }
        }
    }

    // The callbacks may switch boxes off, which edits `touching_`: hence the copies, which keep their storage from step
    // to step, so that a steady contact allocates nothing.
    void Step() {
        FindOverlapping(now_);
        // `touching_` is replaced before the first callback runs, so a `Remove` made by a callback
        // still counts in the next step. With P and Q before and Q and R now, P gets an exit, R an
        // enter and Q nothing.
        std::swap(before_, touching_);
        touching_.assign(now_.begin(), now_.end());
        Report(before_, now_, &Component::OnTriggerExit);
        Report(now_, before_, &Component::OnTriggerEnter);
    }

    static void Report(const std::vector<Pair>& pairs, const std::vector<Pair>& except, Callback callback) {
        for (const Pair& pair : pairs) {
            // Tested anew for each pair, because a callback for an earlier one may have switched a
            // box off.
            if (!pair.IsLive() || std::ranges::find(except, pair) != except.end()) continue;
            // Both objects are fetched before the first callback, which may destroy the boxes they
            // are reached through.
            const Ref<SceneObject> body = pair.body->Object();
            const Ref<SceneObject> trigger = pair.trigger->Object();
            Tell(body, trigger, callback);
            Tell(trigger, body, callback);
        }
    }

    static void Tell(const Ref<SceneObject>& object, const Ref<SceneObject>& other, Callback callback) {
        if (!object) return;
        for (const Ref<Component>& component : object->GetAll<Component>()) {
            // The component before this one may have destroyed this component or the other object,
            // hence the test in each round.
            if (!component || !other || !component->IsLive()) continue;
            RunGuarded("a trigger contact", [&] { (*component.*callback)(*other); });
        }
    }

    std::vector<Ref<BoxCollider>> boxes_;
    std::vector<Pair> touching_;
    std::vector<Pair> now_, before_;
};

}  // namespace

OrientedBox BoxCollider::WorldBox() const {
    // The absolute value keeps a mirrored object's box positive: a size of 2 at scale -3 gives a
    // half size of 3.
    return {Object().TransformPoint(centre), glm::abs(size * Object().WorldScale()) * 0.5f, Object().Rotation()};
}

void BoxCollider::OnEnable() {
    Global<Contacts>().Add(*this);
}

void BoxCollider::OnDisable() {
    Global<Contacts>().Remove(this);
}

}  // namespace hm
