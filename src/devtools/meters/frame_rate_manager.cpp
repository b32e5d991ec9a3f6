/*
 * Measures and shows the frame rate in a loop that restarts whenever the component is enabled.
 */
#include "devtools/meters/frame_rate_manager.h"

#include "engine/core/time.h"
#include "engine/format/number_text.h"
#include "engine/ui/graphics/text.h"

namespace hm {

void FrameRateManager::OnEnable() {
    // Ends a loop left from an earlier enabling, or two would write the label.
    StopAllCoroutines();
    StartCoroutine(Measure());
}

Task FrameRateManager::Measure() {
    constexpr double refreshSeconds = 0.2;
    for (;;) {
        // A stopped clock keeps the last rate and avoids a division by zero.
        if (Time::Delta() > 0) count = 1 / Time::Delta();
        label->SetFontSize(guiFontSize);
        label->color = textColor;
        label->SetText(ToGrouped(count, 2));
        co_await WaitSeconds{refreshSeconds};
    }
}

}  // namespace hm
