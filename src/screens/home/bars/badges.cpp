/*
 * Drives a countdown text, rewritten at each fixed step, and a badge whose dismissal is kept in
 * the plain store.
 */
#include "screens/home/bars/badges.h"

#include "content/localisation/ui_localization.h"
#include "engine/format/number_text.h"
#include "engine/format/strings.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace hm {

void UITimeView::FixedUpdate() {
    const TimeSpan left = DeadLine - DateTime::UtcNow();
    // This replaces the key itself, so a later deadline needs its key set again.
    if (left.TotalSeconds() <= 0) localizationKey = "event_ended";
    const std::string format = UILocalization::Name(localizationKey);
    timeText->SetText(Replace(Replace(format, "{0}", ToText(left.Days())), "{1}", ToText(left.Hours())));
}

void RedPoint::Start() {
    // Zero means not yet tapped. Badges with the same type share one stored answer.
    RedPointGo->SetActive(PlainStore().GetInt(type) == 0);
    btn->onClick.Connect(this, [this] {
        PlainStore().SetInt(type, 1);
        RedPointGo->SetActive(false);
    });
}

}  // namespace hm
