#pragma once

#include "framework/boards/window.h"

namespace hm {

class Image;
class Slider;
class Text;

/// Covers the loading of a level with a fading plane, the song's cover and name, and the progress.
class LoadingWnd final : public Window<LoadingWnd> {
public:
    /// A part that turns with the progress.
    struct Dial {
        Ref<SceneObject> part;
        float speed = 1;  ///< 2 finishes the turn half-way through the load.
        float degreesAtFull = 0;
    };

    Ref<Image> whitePlaneImage;
    Ref<Image> loadingFillImage;  ///< Its parent is the group that shows and hides with the progress.
    Ref<Text> loadingProgressTxt;
    std::vector<Dial> dials;
    // These are optional.
    Ref<Slider> loadingSlider;
    Ref<Image> SongCover;
    Ref<Text> SongName, SongAuthor;
    Ref<SceneObject> diyHead;

    WndName Name() const override { return WndName::loading; }

    using IWindow::Hide;
    using IWindow::Show;
    /// Fades the plane in to that opacity, by `speed` of it a second.
    void Show(float speed, float enabledAlpha);
    void Hide(float speed);
    void ShowImmediately();

    void ShowProgress(float from0To1);
    void HideProgress();
    /// The look while a custom song is analysed: its heading, on a plane that is opaque at once.
    void SetDIYLoading();

    void Update() override;

private:
    bool OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void StartFade(bool show, float speed);
    void ShowSongInfo();
    void ShowProgressValue(float progress);
    SceneObject& ProgressGroup() const;

    float speed_ = 2;
    float enabledAlpha_ = 1;
    float factor_ = 1;  // From 0, hidden, to 1, shown.
    bool show_ = false;
    bool heldOpaque_ = false;
};

using LoadingWnd2 = LoadingWnd;

}  // namespace hm
