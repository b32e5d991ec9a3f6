#pragma once

#include <string>

#include "data/currency/diamonds_manager.h"
#include "engine/core/message_bus.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "framework/messages/message_types.h"

namespace hm {

class Button;
class Text;

/// "12,345"; above a million in 万, and above a thousand million in 亿.
std::string CounterText(int value);

/// Shows the player's diamonds. Its add button sends a message to the game flow.
class UIResourceItem final : public Component {
public:
    Ref<Text> value;
    Ref<Button> btnAdd;
    GameMessageType messageType = GameMessageType::NONE;
    ECostType type = ECostType::Gem;  ///< Any other shows 0.
    Signal<> onAddClick;

    int CurValue() const { return curValue_; }
    void SetVisible(bool visible) { Object().SetActive(visible); }

    /// The listener hears of every change of a counter that showed more than 0.
    static void AddValueChangeListener(Ref<const Tracked> owner, std::function<void(const Message&)> listener);
    static void RemoveValueChangeListener(const Ref<const Tracked>& owner);

    void Awake() override;
    void Start() override { UpdateValueChange(); }

private:
    void UpdateValueChange();
    void OnAddClick();

    int curValue_ = 0;
};

/// Shows the player's crowns.
class UITrophy final : public Component {
public:
    Ref<Text> value;
    Ref<Button> btn;
    /// Raised by every eighth tap.
    Signal<> onDeveloperPanelAsked;

    void Awake() override;
    void Start() override { UpdateValueChange(); }

private:
    void UpdateValueChange();

    int cheatNum_ = 0;
};

/// The bar that holds the counters.
class UITopBar final : public Component {
public:
    Ref<UIResourceItem> diamondRes;

    static void OnClickBuyDiamond();
};

}  // namespace hm
