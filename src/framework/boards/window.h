#pragma once

#include "framework/boards/wnd_name.h"
#include "framework/singletons/scene_instance.h"

namespace hm {

class BoardAnim;

/// What every board is, whatever its class. Boards derive from `Window<T>`.
class IWindow : public Component {
public:
    virtual WndName Name() const = 0;

    /// Runs `OnInit`, and counts the board as initialised if that succeeds.
    virtual void Init();
    /// Makes this the current board.
    virtual void Show();
    /// The same after that much game time, in place of any such request that is pending.
    void Show(float delay);
    virtual void Hide() {}

    /// The slide animation on the board's own object.
    Ref<BoardAnim> SelfBoard() const;

    /// The first object of that name, in any letter case, at or below the board's own.
    Ref<SceneObject> Control(std::string_view name, Inactive inactive = Inactive::Include) const;
    static Ref<SceneObject> Control(std::string_view name, const Ref<SceneObject>& parent,
                                    Inactive inactive = Inactive::Include);

    /// Initialises the board and has it follow the board switches. An override that wants those calls this too.
    void Awake() override;

    bool initialized = false;

protected:
    virtual bool OnInit() { return true; }
    /// The switch has entered this board.
    virtual void OnShow() {}
    /// The switch is leaving this board.
    virtual void OnHide() {}
};

/// Base of the board class `T`, of which the home scene holds one.
template <class T>
class Window : public IWindow, public FoundInstance<T> {
public:
    /// Empty, with an error line, when the loaded scenes hold no such board.
    static Ref<T> Instance() {
        Ref<T> instance = FoundInstance<T>::Instance();
        if (!instance) Log::Error("[Window] An instance of {} is needed in the scene, so '", ClassName(typeid(T)));
        return instance;
    }
};

}  // namespace hm
