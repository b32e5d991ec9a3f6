/*
 * Decides when a car counts as available, how a payment or advertisement moves its unlock forward,
 * and how progress and skill are worded. The functions keep no state of their own, as flag and
 * count live in CarData.
 */
#include "screens/home/garage/car_rules.h"

#include "content/localisation/language_manager.h"

namespace hm {

bool IsAvailable(const CarData& car) {
    return car.IsUnLock() == 1 || car.LockType() == CARLOCKTYPE::OPEN;
}

bool AdvanceCarUnlock(const CarData& car) {
    const CARLOCKTYPE lock = car.LockType();
    if (lock != CARLOCKTYPE::DIAMOND && lock != CARLOCKTYPE::ADFREE) return false;
    // A car that needs one advertisement skips the count. One that needs 3 returns false at 1 and
    // 2, and falls through to the unlock at 3.
    if (lock == CARLOCKTYPE::ADFREE && car.CarLockNum != 1) {
        car.SetUnlockNum(car.UnlockNum() + 1);
        if (car.UnlockNum() < car.CarLockNum) return false;
    }
    car.SetIsUnLock(1);
    return true;
}

std::string AdProgressText(int watched, int needed) {
    return fmt::format("({}/{})", watched, needed);
}

std::string CarAdButtonText(const CarData& car) {
    return car.CarLockNum == 1 ? LanguageManager::GetValidatedString("get")
                               : AdProgressText(car.UnlockNum(), car.CarLockNum);
}

std::string SkillAmountText(const CarData& car) {
    if (car.SkillType == 1) return fmt::format("+{:.7g}", car.SkillNum);
    // These two types hold a fraction, so 0.2 becomes "+20%".
    if (car.SkillType == 2 || car.SkillType == 3) return fmt::format("+{:.7g}%", car.SkillNum * 100);
    return "";
}

std::string SkillText(const CarData& car, std::string_view separator) {
    const std::string key = GlobalFunc::GetCarPropertyKey(car.SkillType);
    if (key.empty()) return "";
    return LanguageManager::GetValidatedString(key, SkillAmountText(car), separator);
}

}  // namespace hm
