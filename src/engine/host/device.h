#pragma once

#include <string>

namespace hm {

enum class Platform { Android, IPhone, WindowsEditor, Other };

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// Facts about the device, reached as `Global<Device>()`. The defaults are an ordinary Android phone; a test becomes
/// any other device by changing them.
struct Device {
    Platform platform = Platform::Android;
    std::string model = "Phone";
    int systemMemoryMegabytes = 8192;
    float dpi = 420;
    /// A language tag such as "pt-BR" or "zh-Hant".
    std::string locale = "en-US";
    Reachability reachability = Reachability::ViaLocalAreaNetwork;

    bool hasNotch = false;
    int notchHeightPixels = 80;
    /// The strips of the screen that lie outside its safe area.
    int unsafeTopPixels = 0;
    int unsafeBottomPixels = 0;

    std::string appIdentifier = "org.harrowmede.game";
    std::string appVersion = "1.0.0";

    /// The English name of the locale's language, such as "French", or "Unknown". Chinese is "ChineseSimplified" or
    /// "ChineseTraditional" when the locale tells which, else "Chinese".
    std::string SystemLanguage() const;
    /// The locale's country code, such as "BR"; empty when it names none.
    std::string Country() const;
};

}  // namespace hm
