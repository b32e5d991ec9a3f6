#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/render/effects/gradient.h"
#include "framework/singletons/singleton.h"

namespace hm {

/// One colour theme.
struct ThemeData {
    int index = 0;
    Gradient gradient;
};

/// Colour themes by style, for whoever fills the lists. A style outside a list throws.
class ThemeManager final : public Singleton<ThemeManager> {
public:
    const ThemeData& GetTheme(int style) const { return ThemeList.at(style); }
    const ThemeData& GetTopTheme(int style) const { return TopList.at(style); }
    const ThemeData& GetBackTheme(int style) const { return BackList.at(style); }
    void ChangeTheme() const { OnThemeChangeHandler.Emit(); }

    std::vector<ThemeData> ThemeList;
    std::vector<ThemeData> TopList;
    std::vector<ThemeData> BackList;
    Signal<> OnThemeChangeHandler;
};

}  // namespace hm
