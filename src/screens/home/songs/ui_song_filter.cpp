/*
 * Draws the tabs and reports the one that is on to `onToggleChange`. A tab's index is its place
 * among the toggles found under the group, so their order has to match `CurrentTab`, to which
 * LevelWnd casts it.
 */
#include "screens/home/songs/ui_song_filter.h"

#include <array>

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/flow/game_manager.h"
#include "screens/common/sounds.h"
#include "screens/home/bars/bottom.h"
#include "services/analytics/analytic_data_helper.h"

namespace hm {
namespace {

void DrawTab(const Toggle& tab) {
    const auto name = tab.Object().Find("name");
    if (!name) return Log::Warning("Toggle Text Is Null ");
    // The label of a tab that is off is dimmed to 0.3 instead of hidden.
    name->Get<Text>()->color.a = tab.IsOn() ? 1 : 0.3f;
    tab.Object().Find("select")->SetActive(tab.IsOn());
}

}  // namespace

void UISongFilter::ShowTab(int index) {
    constexpr std::array names{"All", "New", "Hard", "Expert", "Favorite"};
    if (index >= 0 && index < std::ssize(names)) Log::Info("{}", names[index]);
}

void UISongFilter::Start() {
    toggleList_ = toggleGroup->Object().GetAllInChildren<Toggle>();
    for (const auto& tab : toggleList_) {
        tab->SetGroup(toggleGroup);
        tab->onValueChanged.Connect(this, &UISongFilter::OnValueChanged);
    }
    // Announces the tab that is on at the start, without the click sound and report. Listeners
    // must be connected by now to hear it.
    Refresh();
}

void UISongFilter::OnValueChanged(bool isOn) {
    // Switching tabs also notifies the toggle that goes off, and without this check one click
    // would count twice.
    if (!isOn) return;
    AnalyticDataHelper::SetButtonClick("107", CurrentPageName(), GameManager::Instance()->currentSongId);
    PlayClick();
    Refresh();
    ShowDailyInterstitial();
}

void UISongFilter::Refresh() {
    for (int i = 0; i < std::ssize(toggleList_); ++i) {
        DrawTab(*toggleList_[i]);
        if (toggleList_[i]->IsOn()) onToggleChange.Emit(i, toggleList_[i]);
    }
}

}  // namespace hm
