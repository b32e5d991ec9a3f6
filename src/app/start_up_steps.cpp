/*
 * Makes the start-up's choices about the device and keeps its first-play records. `ClassifyMemory`
 * turns the device's memory into a class and stores it in the run data, where
 * `ChooseRenderQuality` reads it, so it has to run first. The country and the first-play dates are
 * stored, and what is already there decides what a later start does.
 */
#include "app/start_up_steps.h"

#include "data/constants/item_const_data.h"
#include "data/state/data_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/host/device.h"
#include "engine/render/quality_settings.h"
#include "engine/storage/key_value_store.h"
#include "screens/common/home_render_texture.h"
#include "services/analytics/analytic_helper.h"

namespace hm {

// The ranges leave small gaps that give no class: 3000 lies in the third range and gives 3, while
// 1700, 3200 and 5200 give none, and neither does 0.
std::optional<int> MemoryClassOf(int megabytes) {
    constexpr std::pair<int, int> ranges[] = {{1, 1699},    {1702, 2699}, {2702, 3199},
                                              {3202, 4699}, {4702, 5199}, {5201, std::numeric_limits<int>::max()}};
    for (int i = 0; i < std::ssize(ranges); ++i) {
        if (megabytes >= ranges[i].first && megabytes <= ranges[i].second) return i + 1;
    }
    return std::nullopt;
}

std::string ClassifyMemory() {
    const auto memoryClass = MemoryClassOf(Global<Device>().systemMemoryMegabytes);
    if (!memoryClass) {
        Log::Info("检查内存大小");
        // The class in the run data keeps its earlier value here.
        return "0";
    }
    ItemConstData::Run().PlyaerMemory = *memoryClass;
    return fmt::format("{}g", *memoryClass);
}

void ChooseTextureQuality() {
    const int height = Screen::Height();
    // A height of 960 gives 2, 1280 gives 1 and 1281 gives 0.
    Global<QualitySettings>().masterTextureLimit = height <= 960 ? 2 : height <= 1280 ? 1 : 0;
}

void ChooseRenderQuality() {
    // An iPhone gets only the frame rate; the picture's size and the antialiasing stay as they
    // are.
    if (Global<Device>().platform == Platform::IPhone) return Time::SetTargetFrameRate(60);

    // Classes 1 to 3 count as low, which is up to 3199 megabytes; 4096 is class 4 and gets the
    // larger picture.
    const bool low = ItemConstData::Run().PlyaerMemory < 4;
    if (low) {
        Log::Info("内存小于3g  限制帧率为30");
        Time::SetTargetFrameRate(30);
    }
    const int pixels = low ? 512 : 1024;
    HomeRenderTexture()->Resize(pixels, pixels);
    HomeRenderTexture()->antiAliasing = Global<QualitySettings>().antiAliasing = low ? 1 : 2;
    Log::Info("{}", low ? "玩家小于3g内存  默认低配模式" : "玩家大于3g内存  高配模式");
}

void StoreCountryOfLocale() {
    if (!DataManager::PlayerCountry().empty()) return;
    std::string country = DataManager::GetISOCountry();
    if (country.size() > 2) {
        country.resize(2);
        Log::Error("测试获得本地语言:{}", country);
    }
    DataManager::SetPlayerCountry(country);
    Log::Error("测试获得本地语言:{}", country);
}

void RecordFirstPlayDates() {
    constexpr char key[] = "FirstPlayTime";
    const DateTime reported(2000, 1, 1);  // Stands in the date's place once the second day has been reported.
    const DateTime today = DateTime::Today();
    KeyValueStore& store = PlainStore();

    // With a first day on Monday, a start on Tuesday is reported and the date replaced, so another
    // start that day stays silent. A first return on Wednesday reports nothing. A missing or
    // unreadable date counts as already reported.
    if (DataManager::IsFirstPlayInst() == 0) {
        store.SetString(key, today.ToShortDateString());
        store.SetString("FirstPlayTime1Flag", today.ToShortDateString());
    } else if (const DateTime first = DateTime::Parse(store.GetString(key)).value_or(reported);
               first != reported && first.Date().AddDays(1) == today) {
        store.SetString(key, reported.ToShortDateString());
        AnalyticHelper::FireEvent(Event_Type::get_open_2nd, {{"user_new", false}});
    }
    Log::Info("时间：{}", store.GetString(key));
}

}  // namespace hm
