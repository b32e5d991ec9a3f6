/*
 * Layer, date and touch helpers that act directly on what they are given or on the global event
 * system.
 */
#include "framework/utility/util.h"

#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/event_system.h"

namespace hm {

void Util::ChangeChildrenLayer(SceneObject& object, int layer) {
    object.layer = layer;
    for (const auto& child : object.ChildList()) ChangeChildrenLayer(*child, layer);
}

bool Util::IsNewerDay(DateTime time0, DateTime time1) {
    // Times of day drop out: 00:01 is newer than 23:59 the evening before.
    return time0.Date() > time1.Date();
}

int GlobalFunc::GetWeekDay() {
    return DateTime::Now().DayOfWeek();
}

void GlobalFunc::SetTouchEventEnable(bool active) {
    Global<EventSystem>().SetEnabled(active);
}

}  // namespace hm
