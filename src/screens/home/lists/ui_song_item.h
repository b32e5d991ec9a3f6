#pragma once

#include <string>
#include <vector>

#include "content/audio/play_state.h"
#include "data/songs/song_level_data.h"
#include "engine/scene/scene_object.h"
#include "framework/widgets/ui_object_list.h"
#include "screens/home/lists/ui_item_view.h"
#include "services/ads/ad_type.h"
#include "services/analytics/analytic_data_helper.h"

namespace hm {

class Animator;
class Button;
class Image;
class Text;
class UICrownList;

/// One song of the catalogue in a list, with its preview and the button that fits its lock.
class UISongItem final : public UIItemView, public IAdRewarded {
public:
    // One child of each shows: by `CardType`, by `RightUpTag` from 1, and by `Hard` from 1.
    Ref<SceneObject> mBackground, tagGo, HardLevelGo;
    std::vector<UIObjectList> mStateShows;  ///< By `CardType`.
    Ref<Image> mSongCover;
    Ref<Text> mSongName, mSongAuthor, mCostNum;
    Ref<UICrownList> mCrownList;
    Ref<SceneObject> mFevorite;
    Ref<Button> mBtnFevorite, mBtnTryPlay, mBtnTryPause;
    Ref<Image> mLoadProgress;
    Ref<Animator> mRotater;  ///< A turning decoration, which stops when the preview's buttons change.
    Ref<Button> mBtnEnter, mBtnCostEnter, mBtnAdEnter;
    Ref<SceneObject> mUnlockInfo, mLockInfo;

    SongPtr mPlayData;

    /// Asks for the advertisement that unlocks the song.
    void adUnlocking(const std::string& page = "main");
    void OnAdRewarded(bool rewarded) override;

    /// Draws a song as its stored state has it: unlike `SetData`, this does not store a free song as unlocked.
    void ShowSong(const SongPtr& shown);
    /// Shows the one button for that kind of lock, and none for an unknown kind.
    void SetEnterButton(LOCKTYPE lock);
    void ShowUnlockInfo(bool show) { mUnlockInfo->SetActive(show); }
    void ShowLockInfo(bool show) { mLockInfo->SetActive(show); }
    void UnLockSongUI() { SetEnterButton(LOCKTYPE::OPEN); }
    /// Shows the decorations of that card type, or the last ones for a type beyond them.
    void SetCardType(int cardType);
    /// Stores the song as unlocked, and redraws.
    void OnCostRewarded() { Unlock(mPlayData); }

    void Update() override;

private:
    void OnInit() override;
    void OnUpdate() override;
    void ShowDecorations(int group);
    void ShowPlayButton(bool show);
    void UpdateState();

    void OnClickTryPlay();
    void OnClickTryPause();
    void OnClickFevorite();
    void OnClickEnter();
    void OnClickCostEnter();
    void OnClickAdEnter();
    void ReportUnlock(const SongPtr& song, UnlockType way, bool succeeded) const;
    void Unlock(const SongPtr& song);
    void UnlockAndEnter(const SongPtr& song, UnlockType way);

    PlayState mPlayState_ = PlayState::none;
    float timer_ = 0;
    SongPtr advertisedFor_;  // The cell may show another song by the time the advertisement ends.
};

/// What every play button does: it leaves the showroom and loads the song.
void StartSong(const SongPtr& song);

}  // namespace hm
