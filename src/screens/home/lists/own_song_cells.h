#pragma once

#include "data/songs/song_level_data.h"
#include "engine/scene/scene_object.h"
#include "screens/home/lists/ui_item_view.h"
#include "services/ads/ad_type.h"

namespace hm {

class Button;
class Text;
class UICrownList;

/// The way to the player's own music, which an advertisement opens.
class UISongDIY final : public UIItemView, public IAdRewarded {
public:
    Ref<Button> addPlayBtn, freePlayBtn;
    Ref<SceneObject> flag;  ///< Marks the feature as new.

    void OnAdRewarded(bool rewarded) override;
    void OnEnable() override;

private:
    void OnInit() override;
    void OnStateChange(bool canPlay);
    void OnPlayBtnClick();
    void OnFreeBtnClick();
};

/// One of the player's own songs that has been played before.
class UISongSavedDIY final : public UIItemView {
public:
    Ref<UICrownList> cupList;
    Ref<Text> songName;
    Ref<Button> playBtn;
    SongPtr songLevelData;

private:
    void OnInit() override;
    void OnUpdate() override;
    void OnPlayBtnClick();
};

}  // namespace hm
