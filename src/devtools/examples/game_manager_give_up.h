#pragma once

#include "engine/scene/component.h"

namespace hm {

/// Times 500 frames that each put out one copy of an object, through the pool or without it, and logs the sum.
class GameManager_GiveUp final : public Component {
public:
    Ref<SceneObject> testObject;

    void TestOfOP() { StartCoroutine(Measure(true)); }
    void TestOfNotOP() { StartCoroutine(Measure(false)); }

    void Start() override { TestOfOP(); }

private:
    Task Measure(bool pooled);
    void PutOutCopy(bool pooled) const;
};

}  // namespace hm
