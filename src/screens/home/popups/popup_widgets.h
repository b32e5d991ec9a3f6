#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace hm {

class Button;
class GamePlayRecommendPanel;
class Image;
class ParticleSystem;
class SettingTipsWnd;
class Text;
class UIMainList;

/// The widgets of all popups. Each group begins with the root that shows and hides it.
struct PopupWidgets {
    // The classic layer: one card, which the six popups below take turns to fill.
    Ref<SceneObject> allChildren;
    Ref<SceneObject> bgImage;  ///< Its children are the title and the close button.
    Ref<Text> InsufficientTitleTxt;
    Ref<Button> Close;

    Ref<SceneObject> GetCarByColorGo;
    Ref<Image> CarByColorCarHead;
    Ref<Text> CarByColorCarNameText, CarByColorDiamondBtnText, CarByColorAdBtnText, CarByColorUsedText;
    Ref<Button> CarByColorDiamondBtn, CarByColorAdBtn;

    Ref<SceneObject> getCarGo;
    Ref<Image> carHead;  ///< A car, or a colour.
    Ref<Text> carName, carText;
    Ref<Button> getCar;

    Ref<SceneObject> Insufficient;
    Ref<Image> Cover;
    Ref<Text> SongName, SongAuthor, CoinNum;
    Ref<Button> LookAd;

    Ref<SceneObject> Currencies;
    Ref<Text> AddCoin;

    Ref<SceneObject> RateUs;
    Ref<SceneObject> RateUsStarContent;  ///< A button for each star, whose first child is its lit picture.
    Ref<Button> RateUsSureButton, RateUsCloseButton;

    // Not enough diamonds.
    Ref<SceneObject> InsufficientPanel;
    Ref<Image> Insufficient_CoverImg, Insufficient_CarImg, Insufficient_ColorImg;
    Ref<Text> Insufficient_SongName, Insufficient_SongAuthor, Insufficient_CarName, Insufficient_Diamond;
    Ref<Button> Insufficient_AdBtn, Insufficient_CloseBtn;

    // Rewards and offers.
    Ref<SceneObject> NewBgPopGo;
    Ref<SceneObject> NewBgPopIconContent;  ///< One child for each `PopType` but the first, in their order.
    Ref<Text> NewBgPopTitle, NewBgPopCarName, NewBgPropertyText, NewBgSongName, NewBgSongAuthor, NewBgAddCoinNumberText;
    Ref<Image> NewBgSongCoverImage;
    Ref<SceneObject> NewBgPropertyImg, NewBgFreeIcon;
    Ref<Button> NewBgPopAdBtn, NewBgUseBtn, NewBgPopCloseBtn;

    Ref<SceneObject> UnlockFreeColorGo;
    Ref<Image> UnlockFreeColorCarHead, UnlockFreeColorPingZiImg;
    Ref<Text> UnlockFreeColorCarName;
    Ref<Button> UnlockFreeColorReceiveBtn;
    std::vector<Ref<ParticleSystem>> UnlockFreeColorPS;

    Ref<SceneObject> UnlockCarGo;
    Ref<Image> CarHeadImg;
    Ref<Text> CarName;
    Ref<Button> ReceiveBtn;

    Ref<SceneObject> UnlockSongGo;
    Ref<Image> FreeSong_SongCover;
    Ref<Text> FreeSong_SongName, FreeSong_SongAuthor;
    Ref<Button> PlaySongBtn, tryPlayBtn, tryPauseBtn, FreeSongCloseBtn;

    Ref<SceneObject> ShieldGo;
    Ref<Button> ShieldGetBtn;

    Ref<SceneObject> diamondSong_Go;
    Ref<UIMainList> diamondSong_MainList;
    Ref<Button> diamondSong_CloseButton;

    Ref<SceneObject> searchRoot;
    Ref<SettingTipsWnd> settingTips;
    Ref<GamePlayRecommendPanel> GameplayRecommend_Panel;
};

}  // namespace hm
