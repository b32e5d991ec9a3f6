#pragma once

#include "engine/format/date_time.h"

namespace hm {

class SceneObject;

namespace Util {

/// Sets the layer of the object and of all below it, active or not.
void ChangeChildrenLayer(SceneObject& object, int layer);

/// Whether `time0` falls on a later calendar date than `time1`.
bool IsNewerDay(DateTime time0, DateTime time1);

}  // namespace Util

namespace GlobalFunc {

/// Today's day of the week; Sunday is 0.
int GetWeekDay();

/// Switches the interface's pointer events off, or back on.
void SetTouchEventEnable(bool active);

}  // namespace GlobalFunc
}  // namespace hm
