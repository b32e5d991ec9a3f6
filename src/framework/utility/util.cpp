#include "framework/utility/util.h"

#include "engine/scene/scene_object.h"

namespace hm {

void Util::ChangeChildrenLayer(SceneObject& object, int layer) {
    object.layer = layer;
    for (const auto& child : object.ChildList()) ChangeChildrenLayer(*child, layer);
}

bool Util::IsNewerDay(DateTime time0, DateTime time1) {
    return time0.Date() > time1.Date();
}

int GlobalFunc::GetWeekDay() {
    return DateTime::Now().DayOfWeek();
}

}  // namespace hm
