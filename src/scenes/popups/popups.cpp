/*
 * Builds the popups of the home scene as trees of UI nodes and hands their parts to a PopWnd, the
 * hub through which they are later filled, shown and hidden. A builder makes its dialog with
 * Popup, which leaves it hidden, then hangs contents on the dialog's card and stores in the hub
 * what must be reached later. Several contents and buttons share one place on a card as
 * alternatives, so the code that shows a popup must also choose between them. BuildPopups makes
 * the hub and runs the builders from back to front.
 */
#include "scenes/popups/popups.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/effects/particle_helpers.h"
#include "gameplay/scenery/scenery_colors.h"
#include "scenes/art/effect_art.h"
#include "scenes/home/home_scene.h"
#include "scenes/home/song_cells.h"
#include "scenes/theme/at.h"
#include "scenes/theme/kit.h"
#include "scenes/theme/theme.h"
#include "screens/home/lists/ui_main_list.h"
#include "screens/home/popups/pop_wnd.h"
#include "screens/home/settings/setting_tips_wnd.h"
#include "screens/play/hud/game_play_recommend_panel.h"

namespace hm {
namespace {

// Most popups are one card with a picture, a name, a line of detail and a button, in these places.
constexpr Vec2 cardSize(900, 1000);
constexpr Vec2 giftCardSize(900, 900);  // Without the row of the price.
// The numbers fit together: a square picture runs from 170 to 510 below the card's top, 20 above
// the name line at 530. A change to one place has to be checked against the others and against the
// offsets in BuildInsufficient.
const At squarePicture = At::Top(170, {340, 340});
const At widePicture = At::Top(136, {700, 400});
const At nameLine = At::TopBand(530, 84, 50);
const At detailLine = At::TopBand(612, 56, 50);
const At mainButton = At::Bottom(60, {620, Theme::buttonHeight}).AboutCentre();

// Makes the dialog under the hub's own object and hides its root, so a popup stays out of sight
// until its root is set active. The caller still has to store or connect the close button.
Kit::Dialog Popup(PopWnd& hub, std::string name, std::string titleKey, std::string closeName = "close",
                  Vec2 size = cardSize) {
    const Kit::Dialog dialog =
        Kit::MakeDialog(hub.Object(), std::move(name), size, std::move(titleKey), std::move(closeName));
    Kit::Hidden(dialog.root);
    return dialog;
}

/// For a popup whose close button has nothing else to do.
void LetClose(const Kit::Dialog& dialog) {
    // The lambda copies the root node and not the dialog, which is a local of the builder and gone
    // long before a click.
    dialog.close->onClick.Connect(dialog.root, [root = dialog.root] { root->SetActive(false); });
}

Ref<Image> CarPicture(Node card, std::string name) {
    return Kit::Photo(card, std::move(name), widePicture);
}

// The name and detail lines are separate texts in fixed bands, so either can be hidden without
// moving the other.
Ref<Text> NameLine(Node card, std::string name) {
    return Kit::Value(card, std::move(name), nameLine, "", Texts::title);
}

Ref<Text> DetailLine(Node card, std::string name, Color color = Theme::dim) {
    return Kit::Value(card, std::move(name), detailLine, "", Texts::body.In(color));
}

// The strip is 88 high with a corner radius of 44, so its ends are half circles. The icon covers
// 30 to 82 from the left, and the text begins at 90 to clear it. The text is what comes back, not
// the strip: hiding the text alone leaves the strip and its diamond on the card.
Ref<Text> PriceLine(Node card, std::string name) {
    const Node line = Kit::Rounded(card, "price", At::Top(686, {460, 88}), Theme::ink, 44);
    Kit::Icon(line, "Icon", At::Left(30, {52, 52}), "diamond", Theme::cyan);
    return Kit::Value(line, std::move(name), At::Fill(90, 6, 40, 6), "", Texts::heading);
}

// Takes the same place as the other main buttons, so a card that has both must show one at a time.
Ref<Button> AdButton(Node card, std::string name, std::string key = "free") {
    return Kit::Pill(card, std::move(name), mainButton, ButtonLook::Reward, std::move(key), "video");
}

// Adds the rating page to the classic layer's card. It has a title and a close button of its own,
// because those of the dialog hang from bgImage and go away with it.
void BuildRating(PopWnd& hub, Node card) {
    const Node rating = hub.RateUs = Kit::Box(card, "RateUs");
    Kit::Label(rating, "title", At::TopBand(36, 96, 130), "rate_us", Texts::title.Sized(58));
    hub.RateUsCloseButton = Kit::IconButton(rating, "RateUsCloseButton", At::TopRight({30, 38}, {92, 92}), "close");
    Kit::Emblem(rating, At::Top(190, {230, 230}), "heart", Theme::magenta);
    Kit::Paragraph(rating, "question", At::TopBand(450, 130, 70), "rate_question");
    hub.RateUsStarContent = Kit::Box(rating, "RateUsStarContent", At::TopBand(610, 140));
    for (int i = 1; i <= 5; ++i) {
        // The stars stand 150 apart about the middle one: star1 is at -300, star3 at 0 and star5
        // at 300. At 130 wide, they leave gaps of 20.
        const auto star = Kit::Icon(hub.RateUsStarContent, fmt::format("star{}", i),
                                    At::Centre({130, 130}, {150 * (i - 3), 0}), "star", Theme::line);
        // The image has to catch taps for the button added to the same object.
        star->raycastTarget = true;
        star->Object().Add<Button>();
        // The gold star covers the dull one exactly, so showing or hiding this child alone lights
        // or clears the star.
        Kit::Icon(star, "lit", At::Fill(), "star", Theme::gold);
    }
    hub.RateUsSureButton = Kit::Pill(rating, "RateUsSureButton", mainButton, ButtonLook::Primary, "confirm");
}

// One dialog serves five contents: a car got by its colour, a car offer, a song, an amount of
// diamonds and the rating page. Each has its own box on the same card, and the boxes overlap, so
// one is meant to be visible at a time.
void BuildClassicLayer(PopWnd& hub) {
    const Kit::Dialog dialog = Popup(hub, "allChildren", "insufficient", "Close");
    hub.allChildren = dialog.root;
    // The title and the close button move under this box, so that hiding it removes both at once,
    // as the rating page needs.
    hub.bgImage = Kit::Box(dialog.card, "bgImage");
    (hub.InsufficientTitleTxt = dialog.title)->Object().SetParent(hub.bgImage);
    (hub.Close = dialog.close)->Object().SetParent(hub.bgImage);

    const Node carFirst = hub.GetCarByColorGo = Kit::Box(dialog.card, "GetCarByColorGo");
    hub.CarByColorCarHead = CarPicture(carFirst, "CarByColorCarHead");
    hub.CarByColorCarNameText = NameLine(carFirst, "CarByColorCarNameText");
    // The two buttons and the mileage label below lie on the same rectangle, so only one of the
    // three can be shown legibly. The texts of the buttons are stored too, so that they can be
    // changed without a search.
    hub.CarByColorDiamondBtn = Kit::PriceButton(carFirst, "CarByColorDiamondBtn", mainButton);
    hub.CarByColorDiamondBtnText = Kit::TextOf(hub.CarByColorDiamondBtn);
    hub.CarByColorAdBtn = AdButton(carFirst, "CarByColorAdBtn", "");
    hub.CarByColorAdBtnText = Kit::TextOf(hub.CarByColorAdBtn);
    hub.CarByColorUsedText =
        Kit::Label(carFirst, "CarByColorUsedText", mainButton, "Mileage_Unlock", Texts::heading.In(Theme::dim));

    const Node offer = hub.getCarGo = Kit::Box(dialog.card, "getCarGo");
    hub.carHead = CarPicture(offer, "carHead");
    hub.carName = NameLine(offer, "carName");
    // Despite its name, carText is the value in the price strip.
    hub.carText = PriceLine(offer, "carText");
    hub.getCar = AdButton(offer, "getCar");

    // This box is the song content of the classic layer, a different thing from InsufficientPanel,
    // which is a dialog of its own.
    const Node song = hub.Insufficient = Kit::Box(dialog.card, "Insufficient");
    hub.Cover = Kit::Photo(song, "Cover", squarePicture);
    hub.SongName = NameLine(song, "SongName");
    hub.SongAuthor = DetailLine(song, "SongAuthor");
    hub.CoinNum = PriceLine(song, "CoinNum");
    hub.LookAd = AdButton(song, "LookAd");

    hub.Currencies = Kit::Box(dialog.card, "Currencies");
    Kit::Emblem(hub.Currencies, At::Top(290, {320, 320}), "diamond", Theme::cyan);
    hub.AddCoin = Kit::Value(hub.Currencies, "AddCoin", At::TopBand(670, 150, 60), "", Texts::display);

    BuildRating(hub, dialog.card);
}

// The price and the ad button serve three kinds of goods, while the song cover, the car and the
// colour each have a picture, of which one is to be shown.
void BuildInsufficient(PopWnd& hub) {
    const Kit::Dialog dialog = Popup(hub, "InsufficientPanel", "insufficient", "Insufficient_CloseBtn");
    hub.InsufficientPanel = dialog.root;
    hub.Insufficient_CloseBtn = dialog.close;
    hub.Insufficient_Diamond = PriceLine(dialog.card, "Insufficient_Diamond");
    hub.Insufficient_AdBtn = AdButton(dialog.card, "Insufficient_AdBtn");

    // The names hang from their pictures, and so show and hide with them.
    const auto under = [](float distance, float height) { return At::Bottom(-distance - height, {800, height}); };
    hub.Insufficient_CoverImg = Kit::Photo(dialog.card, "Insufficient_CoverImg", squarePicture);
    // A negative distance from the bottom puts the text below the picture. With under(20, 84) its
    // lower edge is 104 below the picture and its top 20 below. The cover ends at 510, so the name
    // starts at 530 and the author, at a distance of 102, at 612, the same heights as nameLine and
    // detailLine.
    hub.Insufficient_SongName =
        Kit::Value(hub.Insufficient_CoverImg, "Insufficient_SongName", under(20, 84), "", Texts::title);
    hub.Insufficient_SongAuthor = Kit::Value(hub.Insufficient_CoverImg, "Insufficient_SongAuthor", under(102, 56), "",
                                             Texts::body.In(Theme::dim));
    hub.Insufficient_CarImg = CarPicture(dialog.card, "Insufficient_CarImg");
    // A car picture ends at 536, so this name starts at 550, and has no second line under it.
    hub.Insufficient_CarName =
        Kit::Value(hub.Insufficient_CarImg, "Insufficient_CarName", under(14, 84), "", Texts::title);
    // A colour has no name below it, so its picture sits 70 lower than a song cover.
    hub.Insufficient_ColorImg = Kit::Photo(dialog.card, "Insufficient_ColorImg", At::Top(240, {340, 340}));
}

// Shows what the player has received. The name, the detail line, the gift icon and the buttons
// belong to the card, while the pictures share a container and are alternatives.
void BuildRewardPopup(PopWnd& hub) {
    const Kit::Dialog dialog = Popup(hub, "NewBgPopGo", "Mileage_Award", "NewBgPopCloseBtn", giftCardSize);
    hub.NewBgPopGo = dialog.root;
    hub.NewBgPopTitle = dialog.title;
    hub.NewBgPopCloseBtn = dialog.close;
    Kit::Icon(dialog.card, "glow", At::Top(60, {560, 560}), "glow", Theme::violet.WithAlpha(0.7f));

    // Only this container is stored, not the three car pictures or the diamond box in it. Code
    // that wants one of those must reach it through the container, so keep their names and their
    // order.
    const Node contents = hub.NewBgPopIconContent = Kit::Box(dialog.card, "NewBgPopIconContent");
    CarPicture(contents, "recommendCar");
    CarPicture(contents, "mileRewardCar");
    const Node song = Kit::Box(contents, "mileRewardSong");
    hub.NewBgSongCoverImage = Kit::Photo(song, "NewBgSongCoverImage", squarePicture);
    hub.NewBgSongName = NameLine(song, "NewBgSongName");
    hub.NewBgSongAuthor = DetailLine(song, "NewBgSongAuthor");
    const Node diamonds = Kit::Box(contents, "mileRewardCoin");
    Kit::Emblem(diamonds, At::Top(190, {300, 300}), "diamond", Theme::cyan);
    hub.NewBgAddCoinNumberText =
        Kit::Value(diamonds, "NewBgAddCoinNumberText", At::TopBand(515, 150, 60), "", Texts::display);
    CarPicture(contents, "guideCar");

    // Lies on the same line as NewBgSongName, so the two must not be shown together.
    hub.NewBgPopCarName = NameLine(dialog.card, "NewBgPopCarName");
    hub.NewBgPropertyText = DetailLine(dialog.card, "NewBgPropertyText", Theme::gold);
    // This is the object of the text above, not a separate picture: hiding it hides the text.
    hub.NewBgPropertyImg = hub.NewBgPropertyText->Object();
    hub.NewBgFreeIcon =
        Node(Kit::Icon(dialog.card, "NewBgFreeIcon", At::TopLeft({80, 170}, {100, 100}), "gift", Theme::gold));
    // Both buttons take the main place, one with the look of an ad reward and one plain.
    hub.NewBgPopAdBtn = AdButton(dialog.card, "NewBgPopAdBtn", "get");
    hub.NewBgUseBtn = Kit::Pill(dialog.card, "NewBgUseBtn", mainButton, ButtonLook::Primary, "receive");
}

void BuildFreeColor(PopWnd& hub) {
    const Kit::Dialog dialog = Popup(hub, "UnlockFreeColorGo", "free_colour");
    LetClose(dialog);
    hub.UnlockFreeColorGo = dialog.root;
    hub.UnlockFreeColorCarHead = CarPicture(dialog.card, "UnlockFreeColorCarHead");
    hub.UnlockFreeColorCarName = NameLine(dialog.card, "UnlockFreeColorCarName");
    // Fits between the name line, which ends at 614, and the main button.
    hub.UnlockFreeColorPingZiImg = Kit::Photo(dialog.card, "UnlockFreeColorPingZiImg", At::Top(636, {130, 130}));
    hub.UnlockFreeColorReceiveBtn =
        Kit::Pill(dialog.card, "UnlockFreeColorReceiveBtn", mainButton, ButtonLook::Primary, "receive");
    // A box without size marks a point, close to the middle of the car picture, which runs from
    // 136 to 536. The sparkles are built around it.
    const Node sparkles = Kit::Box(dialog.card, "UnlockFreeColorPS", At::Top(340, {0, 0}));
    hub.UnlockFreeColorPS = {Art::BuildSparkles(*sparkles, 280, Theme::gold)};
    sparkles->Add<ParticleSystemDepthAuto>();
}

void BuildFreeCar(PopWnd& hub) {
    const Kit::Dialog dialog = Popup(hub, "UnlockCarGo", "Novice Reward", "close", giftCardSize);
    LetClose(dialog);
    hub.UnlockCarGo = dialog.root;
    hub.CarHeadImg = CarPicture(dialog.card, "CarHeadImg");
    hub.CarName = NameLine(dialog.card, "CarName");
    hub.ReceiveBtn = Kit::Pill(dialog.card, "ReceiveBtn", mainButton, ButtonLook::Primary, "Receive");
}

// Keeps the full card height, unlike the other gifts, because the preview button takes the row
// where other cards have a price.
void BuildFreeSong(PopWnd& hub) {
    const Kit::Dialog dialog = Popup(hub, "UnlockSongGo", "free_song", "FreeSongCloseBtn");
    hub.UnlockSongGo = dialog.root;
    hub.FreeSongCloseBtn = dialog.close;
    hub.FreeSong_SongCover = Kit::Photo(dialog.card, "FreeSong_SongCover", squarePicture);
    hub.FreeSong_SongName = NameLine(dialog.card, "FreeSong_SongName");
    hub.FreeSong_SongAuthor = DetailLine(dialog.card, "FreeSong_SongAuthor");
    // Both preview buttons use this place, so that one can replace the other as the song starts
    // and stops.
    const At preview = At::Top(684, {96, 96});
    hub.tryPlayBtn = Kit::IconButton(dialog.card, "tryPlayBtn", preview, "speaker");
    hub.tryPauseBtn = Kit::IconButton(dialog.card, "tryPauseBtn", preview, "pause");
    hub.PlaySongBtn = Kit::Pill(dialog.card, "PlaySongBtn", mainButton, ButtonLook::Primary, "play");
}

// Closing is dealt with here, so the hub is given only the root and the button that gets the
// shield.
void BuildShield(PopWnd& hub) {
    const Kit::Dialog dialog = Popup(hub, "ShieldGo", "shield_title", "close", giftCardSize);
    LetClose(dialog);
    hub.ShieldGo = dialog.root;
    Kit::Emblem(dialog.card, At::Top(190, {280, 280}), "shield", Theme::cyan);
    Kit::Paragraph(dialog.card, "hint", At::TopBand(510, 160, 70), "shield_hint");
    hub.ShieldGetBtn = AdButton(dialog.card, "ShieldGetBtn", "get");
}

// Larger than the other cards, to hold a list of songs. The dark ground is made after the header,
// and so has to be moved to the back of the card.
void BuildSongOffer(PopWnd& hub) {
    const Kit::Dialog dialog = Popup(hub, "diamondSong_Go", "unlock_songs", "diamondSong_CloseButton", {1056, 1320});
    hub.diamondSong_Go = dialog.root;
    hub.diamondSong_CloseButton = dialog.close;
    // Darker than other cards, so that the songs' own cards stand out.
    Kit::Rounded(dialog.card, "ground", At::Fill(4), Theme::bar, 48)->Object().SetSiblingIndex(0);
    // The negative margins let the list reach 12 beyond the card on both sides. It starts below
    // the header and stops 40 above the card's bottom.
    hub.diamondSong_MainList = BuildSongList(dialog.card, "diamondSong_MainList",
                                             At::Fill(-12, Kit::dialogHeaderHeight, -12, 40), Pos::DiamondPop);
}

// No close button is stored or connected here, so the code that shows searchRoot also has to hide
// it.
void BuildSearching(PopWnd& hub) {
    const Kit::Dialog dialog = Popup(hub, "searchRoot", "searching_music", "", {900, 440});
    hub.searchRoot = dialog.root;
    Kit::Spinner(dialog.card, "spinner", At::Top(190, {160, 160}));
}

void BuildQualityQuestion(PopWnd& hub) {
    const Kit::Dialog dialog = Popup(hub, "settingTips", "high_quality", "closeBtn", {900, 580});
    // Here the hub holds a component and not a node. It sits on the dialog's root and has its own
    // references to the three buttons.
    hub.settingTips = dialog.root->Add<SettingTipsWnd>();
    hub.settingTips->closeBtn = dialog.close;
    Kit::Paragraph(dialog.card, "question", At::TopBand(170, 170, 70), "quality_question");
    const Vec2 size(380, Theme::buttonHeight);
    // The buttons are 380 wide with centres at -205 and 205, which leaves 30 between them and 55
    // on either side of the card.
    hub.settingTips->cancelBtn =
        Kit::Pill(dialog.card, "cancelBtn", At::Bottom(60, size, -205), ButtonLook::Secondary, "cancel");
    hub.settingTips->confirmBtn =
        Kit::Pill(dialog.card, "confirmBtn", At::Bottom(60, size, 205), ButtonLook::Primary, "confirm");
}

}  // namespace

// The builders in the list must share one signature, since they are called through one function
// pointer type. BuildRating also needs a card, so BuildClassicLayer calls it instead.
void BuildPopups(HomeScene& home) {
    PopWnd& hub = *Kit::Box(home.popups, "PopWnd")->Add<PopWnd>();
    // Inactive objects are searched too, so the panel is found even while its board is hidden. It
    // has to exist by now, which is why the play board comes first.
    hub.GameplayRecommend_Panel = home.boards->GetInChildren<GamePlayRecommendPanel>(Inactive::Include);
    // From the back to the front: a song of the offer can lead to the popup for too few diamonds.
    for (const auto build : {BuildSongOffer, BuildRewardPopup, BuildFreeColor, BuildFreeCar, BuildFreeSong, BuildShield,
                             BuildClassicLayer, BuildInsufficient, BuildQualityQuestion, BuildSearching})
        build(hub);
}

}  // namespace hm
