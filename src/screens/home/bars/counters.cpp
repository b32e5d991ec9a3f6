/*
 * Keeps the home screen's counters in step with the stored currencies. A counter registers in
 * Awake for UpdateResource, reads DiamondsManager afresh each time that message or Start asks for
 * it, and writes the number through CounterText. The resource counter also remembers what it last
 * showed, so that it can send ResourceChanged on a real change.
 */
#include "screens/home/bars/counters.h"

#include <utility>

#include "engine/core/message_bus.h"
#include "engine/format/number_text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/flow/game_manager.h"

namespace hm {
namespace {

constexpr int tapsForDeveloperPanel = 8;

// Cuts digits off rather than rounding, and leaves out a zero tenth. With 12,345,678 and a unit of
// 10,000, the tenths are 12,345 % 10 = 5 and the text is "1234.5万".
std::string InUnitsOf(int value, int unit, const char* sign) {
    const int tenths = value / (unit / 10) % 10;
    return fmt::format("{}{}{}", value / unit, tenths > 0 ? fmt::format(".{}", tenths) : "", sign);
}

}  // namespace

std::string CounterText(int value) {
    // Both limits are exclusive, so exactly 1,000,000 is still written with grouping.
    if (value > 1'000'000'000) return InUnitsOf(value, 100'000'000, "亿");
    return value > 1'000'000 ? InUnitsOf(value, 10'000, "万") : ToGrouped(value);
}

void UIResourceItem::Awake() {
    btnAdd->onClick.Connect(this, &UIResourceItem::OnAddClick);
    MessageBus::Listen(this, EMessageType::UpdateResource, "UI", [this](const Message&) { UpdateValueChange(); });
}

void UIResourceItem::AddValueChangeListener(Ref<const Tracked> owner, std::function<void(const Message&)> listener) {
    MessageBus::Listen(std::move(owner), EMessageType::ResourceChanged, "UI", std::move(listener));
}

void UIResourceItem::RemoveValueChangeListener(const Ref<const Tracked>& owner) {
    MessageBus::StopListening(owner, EMessageType::ResourceChanged, "UI");
}

void UIResourceItem::UpdateValueChange() {
    // The exchange stores the new amount and hands back the old one, which the test below needs.
    const int shown = std::exchange(curValue_, type == ECostType::Gem ? DiamondsManager::Instance()->Diamonds() : 0);
    value->SetText(CounterText(curValue_));
    // The first fill starts from 0 and therefore sends nothing.
    if (shown > 0 && shown != curValue_)
        GlobalFunc::SendMessage(this, "UI", EMessageType::ResourceChanged, Ref<UIResourceItem>(this));
}

void UIResourceItem::OnAddClick() {
    if (messageType == GameMessageType::NONE) return;
    onAddClick.Emit();
    GlobalFunc::SendMessage(ToString(messageType));
}

void UITrophy::Awake() {
    MessageBus::Listen(this, EMessageType::UpdateResource, "UI", [this](const Message&) { UpdateValueChange(); });
    btn->onClick.Connect(this, [this] {
        // Runs 1 to 7 and wraps to 0 on the eighth tap.
        cheatNum_ = (cheatNum_ + 1) % tapsForDeveloperPanel;
        if (cheatNum_ == 0) onDeveloperPanelAsked.Emit();
    });
}

void UITrophy::UpdateValueChange() {
    value->SetText(CounterText(DiamondsManager::Instance()->Trophy()));
}

void UITopBar::OnClickBuyDiamond() {
    GameManager::Instance()->OnClickOpenShop();
}

}  // namespace hm
