/*
 * Connects the two link buttons and fills in the version text at the start; nothing here listens
 * for a language change, so whoever switches the language must call `RefreshVersion`.
 */
#include "screens/home/settings/aboutus_wnd.h"

#include "content/localisation/language_manager.h"
#include "data/remote/app_links.h"
#include "engine/host/device.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace hm {

void AboutusWnd::Start() {
    FuWuTiaoKuanBtn->onClick.Connect(this, GlobalFunc::TermOfService);
    YinSiZhengCeBtn->onClick.Connect(this, GlobalFunc::Privacy);
    RefreshVersion();
}

void AboutusWnd::RefreshVersion() {
    Version->SetText(LanguageManager::GetValidatedString("version", Global<Device>().appVersion));
}

}  // namespace hm
