#pragma once

namespace hm {

/// A set of options for presenting a board.
struct WindowStyle {
    enum Option {
        KeepOriginal = 1,
        ShowResources = 2,
        Background = 4,
        Return = 8,
        MainMenu = 16,
        CullingMask = 32,
        HideResources = 64,
        InRootLayer = 128,
        BackgroundBlur = 256,
        HideProfile = 512,
        IgnoreBlur = 1024,
    };

    /// Whether any of the options is set.
    bool Contains(int options) const { return (option & options) != 0; }
    bool IsEmpty() const { return option == 0; }
    void Clear() { option = 0; }
    void Add(int options) { option |= options; }
    void Remove(int options) { option &= 0xFFFFFFF - options; }

    int option = 0;
};

}  // namespace hm
