/*
 * Builds a scrolling song list together with the hidden cells that serve as its templates.
 * BuildSongList asks for one row height, and CardLayout turns it into the places of cover, texts
 * and crowns, so the song, own-music and saved-song cards line up. Each cell builder adds the
 * cell's component first and then stores the parts it makes in that component's fields.
 * Alternatives such as lock and unlock, or play and pause, are built on top of each other, ready
 * to be switched.
 */
#include "scenes/home/song_cells.h"

#include "data/songs/song_level_data.h"
#include "engine/tween/animator.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "scenes/theme/at.h"
#include "scenes/theme/theme.h"
#include "screens/home/lists/list_widgets.h"
#include "screens/home/lists/own_song_cells.h"
#include "screens/home/lists/ui_item_view.h"
#include "screens/home/lists/ui_song_item.h"

namespace hm {
namespace {

constexpr float gap = 10;  // Above and below each card.
constexpr float actionWidth = 236;
constexpr float actionHeight = 96;
constexpr float inset = 24;

/// The measures of a card in a row of that height.
struct CardLayout {
    // Side of the square cover, from which the other measures follow.
    float cover;

    // Takes the gap and the inset off at top and bottom: a row of 200 gives 200 - 2 * (10 + 24) =
    // 132, and texts then start at 24 + 132 + 32 = 188. A row of 68 or less leaves no cover.
    explicit CardLayout(float rowHeight) : cover(rowHeight - 2 * (gap + inset)) {}
    float TextLeft() const { return inset + cover + 32; }
    At Cover() const { return At::Left(inset, Vec2(cover)); }
    // Title and crowns are shifted in opposite directions by a share of the cover, so they spread
    // with the row's height while the subtitle stays on the middle line.
    At Title() const { return At::Left(TextLeft(), {440, 60}, cover * 0.3f); }
    At Subtitle() const { return At::Left(TextLeft(), {440, 44}); }
    At Crowns() const { return At::Left(TextLeft(), {180, 48}, -cover * 0.33f); }
    static At Action() { return At::Right(30, {actionWidth, actionHeight}); }
};

Node BuildCard(Node cell) {
    return Kit::Panel(cell, "card", At::Fill(Theme::margin, gap, Theme::margin, gap));
}

// The dull sockets stay in place, and crownObjects receives just the gold crowns lying on them, so
// hiding an entry uncovers its socket. At steps of 60 the last socket ends at 170, within the 180
// that Crowns() gives.
Ref<UICrownList> BuildCrowns(Node card, const At& at) {
    const auto crowns = Kit::Box(card, "crowns", at)->Add<UICrownList>();
    for (int i = 0; i < 3; ++i) {
        const Node socket = Kit::Icon(crowns, "socket", At::Left(60.0f * i, {50, 50}), "crown", Theme::line);
        crowns->crownObjects.push_back(Node(Kit::Icon(socket, "crown", At::Fill(), "crown", Theme::gold)));
    }
    return crowns;
}

Node BuildTag(Node parent, const char* key, Color color) {
    const Node tag = Kit::Rounded(parent, key, At::TopLeft({-10, -10}, {104, 42}), color, 21);
    Kit::Label(tag, "label", At::Fill(10, 0, 10, 0), key, Texts::body.Sized(26).In(Theme::ink));
    return tag;
}

void BuildCover(UISongItem& item, Node card, const CardLayout& layout) {
    item.mSongCover = Kit::Photo(card, "mSongCover", layout.Cover());
    // Makes one preview button with a small disc in the cover's lower right corner. Play and pause
    // are drawn in the same spot.
    const auto preview = [&](const char* name, const char* icon) {
        const auto button = Kit::TapArea(item.mSongCover, name);
        const Node disc =
            Kit::Icon(button, "disc", At::BottomRight({8, 8}, {60, 60}), "disc", Theme::ink.WithAlpha(0.8f));
        Kit::Icon(disc, "Icon", At::Fill(14), icon);
        return button;
    };
    item.mBtnTryPlay = preview("mBtnTryPlay", "speaker");
    item.mBtnTryPause = preview("mBtnTryPause", "stop");
    item.mLoadProgress = Kit::Icon(item.mSongCover, "mLoadProgress", At::Fill(30), "ring", Theme::cyan);
    item.mLoadProgress->type = Image::Type::Filled;
    item.mLoadProgress->fillMethod = Image::FillMethod::Radial360;
    // Turns the ring about its z axis with a negative angle: a turn of 0.25 sets -90 degrees.
    Kit::Loop(item.mLoadProgress, 2, [](SceneObject& ring, float turn) { ring.SetLocalEuler({0, 0, -360 * turn}); });
    // Nothing in this function adds an Animator by itself, so the lookup comes after Kit::Loop.
    item.mRotater = item.mLoadProgress->Object().Get<Animator>();

    // Both tags sit in the same corner of this box, with "tab_new" as the first child and
    // "tag_hot" as the second.
    item.tagGo = Kit::Box(item.mSongCover, "tagGo");
    BuildTag(item.tagGo, "tab_new", Theme::mint);
    BuildTag(item.tagGo, "tag_hot", Theme::gold);
}

void BuildSongCell(Node cell, float height) {
    const CardLayout layout(height);
    const auto item = cell->Add<UISongItem>();
    const Node card = BuildCard(cell);
    item->mBackground = Kit::Box(card, "mBackground");
    Kit::Box(item->mBackground, "plain");
    // The two outlines share the name "accent", so a lookup by name can't tell them apart. Their
    // order after "plain" does: violet, then magenta.
    for (const Color accent : {Theme::violet, Theme::magenta})
        Kit::Outline(item->mBackground, "accent", At::Fill(), accent.WithAlpha(0.7f));

    BuildCover(*item, card, layout);
    item->mSongName = Kit::Value(card, "mSongName", layout.Title(), "", Texts::heading.Left());
    item->mSongAuthor = Kit::Value(card, "mSongAuthor", layout.Subtitle(), "", Texts::caption.Left());
    item->mCrownList = BuildCrowns(card, layout.Crowns());
    // Hangs on the crown list but starts at 210, to the right of its 180 wide box. It moves and
    // hides with the crowns, as does the favourite button.
    item->HardLevelGo = Kit::Box(item->mCrownList, "HardLevelGo", At::Left(210, {54, 42}));
    // The three marks lie on the same spot, one for each level from 1 to 3, so one is meant to
    // show at a time.
    for (int level = 1; level <= 3; ++level) BuildDifficulty(item->HardLevelGo, level);

    item->mBtnFevorite = Kit::TapArea(item->mCrownList, "mBtnFevorite", At::Left(285, {100, 90}));
    const At heart = At::Centre({48, 48});
    Kit::Icon(item->mBtnFevorite, "outline", heart, "heart_outline", Theme::dim);
    item->mFevorite = Node(Kit::Icon(item->mBtnFevorite, "mFevorite", heart, "heart", Theme::magenta));

    // These two boxes hold the buttons for an open and a locked song, so hiding one box takes its
    // buttons along. The video and price buttons inside mLockInfo still share a place.
    item->mUnlockInfo = Kit::Box(card, "mUnlockInfo");
    item->mLockInfo = Kit::Box(card, "mLockInfo");
    item->mBtnEnter = Kit::Pill(item->mUnlockInfo, "mBtnEnter", CardLayout::Action(), ButtonLook::Primary, "play");
    item->mBtnAdEnter =
        Kit::Pill(item->mLockInfo, "mBtnAdEnter", CardLayout::Action(), ButtonLook::Reward, "free", "video");
    item->mBtnCostEnter = Kit::PriceButton(item->mLockInfo, "mBtnCostEnter", CardLayout::Action());
    // This is the price button's own text and not a second label, so a new cost shows on the
    // button directly.
    item->mCostNum = Kit::TextOf(item->mBtnCostEnter);
}

Node BuildOwnMusicCover(Node card, const CardLayout& layout, const char* icon) {
    const auto cover = Kit::Rounded(card, "cover", layout.Cover(), Colors::white, 24);
    cover->gradient = GradientTint{Theme::violet, Theme::magenta, true};
    Kit::Icon(cover, "Icon", At::Fill(44), icon);
    return cover;
}

// Offers two buttons in the same place, one with the video icon and one without. The texts are
// fixed by key, so the cell needs no song to fill it.
void BuildOwnMusicCell(Node cell, const CardLayout& layout) {
    const auto item = cell->Add<UISongDIY>();
    const Node card = BuildCard(cell);
    item->flag = BuildTag(BuildOwnMusicCover(card, layout, "folder"), "tab_new", Theme::mint);
    Kit::Label(card, "title", At::Left(layout.TextLeft(), {450, 60}, 48), "play_my_song", Texts::heading.Left());
    Kit::Paragraph(card, "hint", At::Left(layout.TextLeft(), {450, 90}, -36), "play_my_song_hint",
                   Texts::caption.Left());
    item->addPlayBtn = Kit::Pill(card, "addPlayBtn", CardLayout::Action(), ButtonLook::Reward, "free", "video");
    item->freePlayBtn = Kit::Pill(card, "freePlayBtn", CardLayout::Action(), ButtonLook::Primary, "play");
}

void BuildSavedSongCell(Node cell, const CardLayout& layout) {
    const auto item = cell->Add<UISongSavedDIY>();
    const Node card = BuildCard(cell);
    BuildOwnMusicCover(card, layout, "note");
    item->songName = Kit::Value(card, "songName", layout.Title(), "", Texts::heading.Left());
    // With rich text off, angle brackets in a song's name show as written and are not read as
    // markup.
    item->songName->SetRichText(false);
    Kit::Label(card, "author", layout.Subtitle(), "my_music", Texts::caption.Left());
    item->cupList = BuildCrowns(card, layout.Crowns());
    item->playBtn = Kit::Pill(card, "playBtn", CardLayout::Action(), ButtonLook::Primary, "play");
}

}  // namespace

// Bar i is lit when i < level, so level 2 lights the first two, and 0 lights none. The bars are
// 16, 29 and 42 high and end at 38 + 13 = 51, which fits the 54 by 42 box of a song cell.
Node BuildDifficulty(Node parent, int level) {
    const Node bars = Kit::Box(parent, fmt::format("difficulty{}", level));
    for (int i = 0; i < 3; ++i) {
        Kit::Rounded(bars, "bar", At::BottomLeft({19.0f * i, 0}, {13, 16 + 13.0f * i}),
                     i < level ? Theme::cyan : Theme::line, 4);
    }
    return bars;
}

// The UIMainList goes on the scroller's own object, and the finished list is returned for the
// board to keep.
Ref<UIMainList> BuildSongList(Node parent, std::string name, const At& at, Pos pos) {
    const auto scroller = Kit::List(parent, std::move(name), at);
    const auto list = scroller->Object().Add<UIMainList>();
    list->scroller = scroller;
    list->pos = pos;

    const Node templates = Kit::Hidden(Kit::Box(scroller, "templates"));
    // Asked with a null song, so this is the row height for the position as such, and every card
    // template is laid out with it.
    const float height = RowHeight(SongPtr(), pos);
    const At words = At::Fill(Theme::margin + 8, 0, Theme::margin, 0);
    // The template field is set inside the argument, before the builder runs.
    BuildSongCell(list->rowCellTemplate = Kit::Box(templates, "song"), height);
    list->titleCellTemplate = Kit::Box(templates, "level");
    list->titleCellTemplate->Add<UISongLevel>()->lvText =
        Kit::Value(list->titleCellTemplate, "lvText", words, "", Texts::body.Left());
    // The own-music cells exist just for this position. In a search list both fields keep their
    // initial value, so check the position before using them.
    if (pos == Pos::LEVEL) {
        BuildOwnMusicCell(list->diyCellTemplate = Kit::Box(templates, "ownMusic"), CardLayout(height));
        BuildSavedSongCell(list->diySavedCellTemplate = Kit::Box(templates, "savedSong"), CardLayout(height));
    }
    // Likewise, the two text rows for "most" and "noresult" are made for the search list alone.
    if (pos == Pos::SEARCH) {
        (list->most = Kit::Box(templates, "most"))->Add<TextUIMostItem>();
        Kit::Label(list->most, "label", words, "most_popular", Texts::body.Left());
        (list->noresult = Kit::Box(templates, "noresult"))->Add<TextUINoResult>();
        Kit::Label(list->noresult, "label", words, "no_result", Texts::body.In(Theme::dim));
    }
    return list;
}

}  // namespace hm
