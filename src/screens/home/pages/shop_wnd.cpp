/*
 * Moves the shop's content by a share of the remaining distance each frame, so it slows down and
 * snaps to the target within one unit.
 */
#include "screens/home/pages/shop_wnd.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace hm {

Task ShopWnd::LerpPosition(Vec3 target) {
    while (glm::distance(scrollerTrans->LocalPosition(), target) > 1) {
        if (Global<Input>().PointerWentDown()) co_return;
        scrollerTrans->SetLocalPosition(Lerp(scrollerTrans->LocalPosition(), target, Time::Delta() * 4));
        co_await NextFrame{};
    }
    scrollerTrans->SetLocalPosition(target);
}

}  // namespace hm
