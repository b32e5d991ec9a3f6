/*
 * Carries out the changes of board. A switch updates the back stack, tells the old board that it
 * is left, makes the new one current, slides the boards in or out and then tells the new board
 * that it is shown, with the effects object called between these steps. Delayed switches and steps
 * back end in the same SwitchBoard, so its checks and order hold for them too. A delayed switch
 * raises a flag that has direct ones refused until it is due.
 */
#include "framework/boards/window_manager.h"

#include "engine/input/input.h"
#include "engine/ui/canvas/canvas.h"
#include "framework/animation/board_anim.h"
#include "framework/animation/gui_rect_anim.h"

namespace hm {
namespace {

const char* PageIdOf(WndName board) {
    switch (board) {
        case WndName::level: return "main";
        case WndName::pause: return "pause";
        case WndName::gameplay: return "ingame";
        case WndName::gameOver: return "result";
        case WndName::gameRevive: return "revive";
        case WndName::settings: return "setting";
        case WndName::shop: return "shop";
        case WndName::search: return "search";
        default: return nullptr;
    }
}

bool FitsTabletHeight(WndName board) {
    using enum WndName;
    return board == gameRevive || board == loading || board == settings || board == adjustMusic;
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void WindowManager::Awake() {
    BecomeInstance();
    effects->OnCreated();
}

void WindowManager::Update() {
    if (!blockBackButton && currentBoard == WndName::level && Global<Input>().KeyWentUp(Key::Escape)) {
        effects->OnBackKeyAtHome();
    }
}

void WindowManager::SwitchBoard(WndName toBoard) {
    if (delaySwitch_) {
        Log::Error("[GameLog]: delaySwitch = True, toBoard = {}", ToString(toBoard));
        return;
    }
    if (toBoard == currentBoard) return;
    // Checked before anything is touched, so a throw leaves the stack and the current board as
    // they were. `none` ends here too, since AnimOf returns null for it.
    if (!AnimOf(toBoard)) throw std::invalid_argument(fmt::format("there is no board '{}'", ToString(toBoard)));

    // A board appears at most once in the stack: with [level, shop, settings], going to shop again
    // drops all three and leaves [shop].
    if (std::ranges::find(openBoards_, toBoard) != openBoards_.end()) openBoards_.clear();
    openBoards_.push_back(toBoard);

    // Both calls run before currentBoard changes, so their receivers still find the old board
    // there.
    OnBoardHide.Emit(currentBoard);
    effects->OnLeaving(currentBoard, toBoard);

    currentBoard = toBoard;
    if (const char* page = PageIdOf(toBoard)) eventPageId = page;
    SlideBoards(toBoard);
    ApplyTabletRule(toBoard);

    effects->OnArriving(toBoard);
    OnBoardShow.Emit(currentBoard);
}

void WindowManager::SlideBoards(WndName toBoard) {
    const Ref<BoardAnim> target = AnimOf(toBoard);
    // A target with dontHideOther opens over the rest, so only boards that have the flag
    // themselves slide out; any other target sends all the rest away.
    for (const Ref<BoardAnim>& board : boards) {
        if (board == target) {
            effects->OnPreparing(toBoard);
            if (toBoard != WndName::gameplay) board->Show();  // The play board shows its parts by its own state.
            if (toBoard == WndName::level) ShowBackGround(false);
        } else if (board && (!target->dontHideOther || board->dontHideOther)) {
            board->Hide();
        }
    }
}

void WindowManager::ApplyTabletRule(WndName toBoard) {
    const Ref<BoardAnim> settings = AnimOf(WndName::settings);
    if (!FitsTabletHeight(toBoard) && effects->IsTablet() && settings) {
        // Sliding out while the scale changes, they would jump across the screen.
        for (const auto& part : settings->guiRectAnims) {
            if (part) part->Object().SetActive(false);
        }
    }
    IpadByWidthOrHeight(FitsTabletHeight(toBoard));
}

void WindowManager::IpadByWidthOrHeight(bool isHeight) {
    if (effects->IsTablet()) canvasScaler->matchWidthOrHeight = isHeight ? 1 : 0;
}

void WindowManager::SwitchBoard(WndName toBoard, float delay) {
    delaySwitch_ = true;
    StartCoroutine(SwitchAfter(toBoard, delay));
}

Task WindowManager::SwitchAfter(WndName toBoard, float delay) {
    if (delay > 0) co_await WaitSeconds{delay};
    // Lowered first, or the call below would be refused like any other.
    delaySwitch_ = false;
    SwitchBoard(toBoard);
}

void WindowManager::BackBoard() {
    const WndName previous = GetLastBoard();
    if (previous == WndName::none) {
        Log::Error("[GameLog] lastBoards.Count = {}", openBoards_.size());
        if (!openBoards_.empty()) Log::Error("[GameLog] lastBoards.Peek: {}", ToString(openBoards_.back()));
        return;
    }
    // Takes off the current board and the one under it, because SwitchBoard pushes the latter
    // again: [level, shop, settings] becomes [level], then [level, shop].
    openBoards_.resize(openBoards_.size() - 2);
    SwitchBoard(previous);
}

WndName WindowManager::GetLastBoard() const {
    return openBoards_.size() > 1 ? openBoards_[openBoards_.size() - 2] : WndName::none;
}

Ref<BoardAnim> WindowManager::AnimOf(WndName board) const {
    // `none` is -1, which wraps to a huge index and so fails the bounds test.
    const auto index = static_cast<std::size_t>(board);
    return index < boards.size() ? boards[index] : nullptr;
}

void WindowManager::ShowBackGround(bool isJiesuan) {
    // This runs first so that the three calls below decide for a layer that is also in the list.
    for (const auto& layer : Backgrounds) SetActive(layer, true);
    SetActive(jiesuan, isJiesuan);
    SetActive(jiesuanBg, isJiesuan);
    SetActive(bg, !isJiesuan);
}

void WindowManager::HideBackGround() {
    for (const auto& layer : Backgrounds) SetActive(layer, false);
    // ShowBackGround does not undo this; the bottom object returns through SetBottomActive(true).
    SetBottomActive(false);
}

void WindowManager::SetBottomActive(bool active) {
    SetActive(BottomGo, active);
}

void WindowManager::EnableCanvas() {
    Object().Get<Canvas>()->SetEnabled(true);
}

void WindowManager::DisableCanvas() {
    Object().Get<Canvas>()->SetEnabled(false);
}

void WindowManager::ShowSwitchSoundEffect() {
    SetActive(SwitchSoundEffect, true);
}

void WindowManager::HideSwitchSoundEffect() {
    SetActive(SwitchSoundEffect, false);
}

}  // namespace hm
