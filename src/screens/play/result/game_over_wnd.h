#pragma once

#include "data/mileage/mile_reward_data.h"
#include "data/songs/song_level_data.h"
#include "framework/boards/window.h"

namespace hm {

class Image;
class ParticleSystem;
class Slider;
class SpriteParticleAnim;
class Text;
class UIMainList;

/// The look of the next mileage reward. The icons under `RewardIconContent` have these names.
enum class MileRewardType { Nil, Car, Coin, Song };

/// The result board: it ends every run, pays and stores what the run has earned, and offers more songs.
class GameOverWnd final : public Window<GameOverWnd> {
public:
    Ref<Text> LevelName, Completion, Combe, BestScore, ThisScore, AddDiamond;
    std::vector<Ref<SceneObject>> Crowns;
    Ref<SceneObject> hardFlag;
    std::vector<Ref<SceneObject>> HardLevel;  ///< From difficulty 1.
    Ref<SceneObject> bestImage;
    Ref<SceneObject> allComPic;
    Ref<ParticleSystem> SaHuaParticle;
    /// Diamonds that fly from the diamonds earned to the player's counter, when a run earns any.
    std::vector<Ref<SpriteParticleAnim>> diamondFlights;

    // The mileage panel for diamonds or a song.
    Ref<SceneObject> MileageGo;
    Ref<Slider> MileSlider;
    Ref<Text> MileageText;
    Ref<SceneObject> RewardIconContent;  ///< Its first child is a backdrop, and the others are the icons.
    // The mileage panel for a car.
    Ref<SceneObject> MileageGoCarReward, NextCarRewardImg, MoreHotSongsGo;
    Ref<Slider> MileSliderCarReward;
    Ref<Text> MileageTextCarReward;

    Ref<UIMainList> uimainlist;

    /// Results with three crowns since the launch.
    int ThreeTrophyNum = 0;
    /// A run has ended; the showroom clears it.
    bool isGameOverPanel = false;
    /// A free-song offer is due.
    bool isPopFreeSong = false;
    /// The car that is the next mileage reward, or 0.
    int NextCarRewaredCarId = 0;
    MileRewardType mileRewardType = MileRewardType::Nil;
    /// What the next-song button enters.
    SongPtr NextSongLevelData;

    WndName Name() const override { return WndName::gameOver; }

    /// Ends the run and opens the board. A run that has been settled already is not settled again.
    void CallGameOverPanel();
    /// The settlement, which the switch to this board runs.
    void SetGameOverPaenl();

    /// The level that the mileage is on its way to, from 1; 100 beyond the table.
    static int GetMileLevel();
    static std::shared_ptr<MileRewardData> GetNextMileReward();
    /// The mileage with this run's added.
    static int CalcCurrentMileage();

    static int RewardSongNum();
    static void SetRewardSongNum(int value);

    void GetNextSongInGameOver();
    void SetRecommendSongs();

private:
    void OnShow() override;
    void OnHide() override;

    void ShowNotes(const SongLevelData& song);
    void SettleScore(const SongLevelData& song);
    void OrderBestRow() const;
    void SettleCrowns(const SongLevelData& song, int crowns);
    void SettleDiamonds(const SongLevelData& song);
    void FlyDiamonds() const;
    void ShowDifficulty(const SongLevelData& song);

    void ResetMileData();
    void SetMileUI();
    void ShowMileReward(const MileRewardData& reward);
    Task MileSliderAni(Ref<Slider> bar, float goal);

    Task playTrophyAnimation(int crowns);
    void CountSameSongStreak(int songId);
    bool IsFreeColourDue() const;
    void OfferFreeSong(int crowns);
    void PopFreeSong();

    Coroutine crownShow_;
    Coroutine barGrowth_;
    bool freeColourOffered_ = false;
};

}  // namespace hm
