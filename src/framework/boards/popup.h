#pragma once

#include "framework/singletons/scene_instance.h"

namespace hm {

class Image;

/// A panel that dims all behind it while it shows, and is destroyed when it hides. Popups derive from `Popup<T>`.
class PopupBase : public Component {
public:
    virtual void Show();
    virtual void Hide();

private:
    void FadeBackground(float alpha, float seconds);

    Ref<Image> background_;
};

template <class T>
class Popup : public PopupBase, public FoundInstance<T> {};

}  // namespace hm
