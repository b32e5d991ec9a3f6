/*
 * Shows the translation of a key on the text controls of one object and shrinks it to its box.
 * Init gathers the controls, Refresh translates and hands the string to each of them, and Repaint
 * wraps and fits the result without translating again. Labels with the same tag meet through a
 * shared list: after a fit, the smallest size among them becomes the limit of the group, and
 * labels shown at another size are repainted. Init has to succeed first, since Refresh and Repaint
 * return early without it.
 */
#include "content/localisation/localization_text.h"

#include <set>

#include "content/localisation/label_lines.h"
#include "content/localisation/renderer_extents.h"
#include "content/localisation/text_control.h"
#include "engine/core/application.h"
#include "engine/host/device.h"

namespace hm {
namespace {

// Shared by all labels. The flag stops a group refresh from starting another one, because the
// Repaint it calls ends by asking for a group refresh itself.
struct Labels {
    std::vector<Ref<LocalizationText>> allLocalizeTexts;
    bool refreshingGroupSize = false;
};

/// The initialised labels, oldest first.
std::vector<Ref<LocalizationText>>& AllLabels() {
    auto& labels = Global<Labels>().allLocalizeTexts;
    // Entries equal to an empty Ref go before the list is handed out, since callers dereference
    // every entry without a check.
    std::erase(labels, Ref<LocalizationText>());
    return labels;
}

}  // namespace

void LocalizationText::Start() {
    const Platform platform = Global<Device>().platform;
    // The Windows editor keeps the plain key, as Android does. The swap comes before Init, which
    // already translates.
    if (platform != Platform::Android && platform != Platform::WindowsEditor && !ios_key.empty()) key = ios_key;
    Init();
}

void LocalizationText::OnEnable() {
    // Catches up on a Refresh that came while the label was not live, or on a call of
    // SetRefreshFlag.
    if (refreshFlag_) Refresh();
}

void LocalizationText::Init() {
    if (IsInitiated()) return;
    // A copied label carries shared pointers to the controls of the original, so they are dropped
    // before its own are gathered.
    controls_.clear();
    if (const Ref<TextMesh> mesh = Object().Get<TextMesh>()) {
        // The margin is taken from the whole size on each side: a box from -5 to 5 with a margin
        // of 0.1 becomes -4 to 4.
        const Rect box = FindTextMeshBox();
        controls_.push_back(std::make_shared<TextMeshControl>(
            mesh, Rect{box.min + box.Size() * margin, box.max - box.Size() * margin}));
    }
    if (const Ref<Text> text = Object().Get<Text>()) {
        controls_.insert(controls_.begin(), std::make_shared<TextControl>(text));
        if (resize) {
            text->wrap = wrapMode == WrapMode::WrapAllowed;
            text->truncate = false;
        }
    }
    // Returns before the label is listed or marked as initialised, so a later Init tries again.
    if (controls_.empty()) return Log::Error("1{}", Object().Name());

    AllLabels().emplace_back(this);
    initiatedOn_ = Object().Id();
    // A size that is already known, as in a copy, is kept, since the control may by now show a
    // shrunk one.
    if (fontDependentCharSize_ == 0) fontDependentCharSize_ = controls_.front()->CharacterSize();
    refreshGroupSizeFlag_ = true;
    Refresh();
    LanguageManager::LanguageChanged().Connect(this, &LocalizationText::RefreshWithoutGroupResizing);
}

void LocalizationText::Refresh() {
    refreshFlag_ = !IsLive() || !IsInitiated();
    if (refreshFlag_) return;

    const std::string translatedText = GetTranslatedString();
    ITextControl& leader = *controls_.front();
    // Undoes the last shrink. The size is read back below as the one before fitting, so without
    // this each refresh would start smaller.
    leader.SetCharacterSize(fontDependentCharSize_);
    if (translatedText.empty()) return Log::Warning("[LocalizationText] Missing translation key: {}", key);
    for (const auto& control : controls_) {
        control->DisplayText(translatedText);
        control->Validate();
    }
    // Read back after Validate, so this text already has its visual order and Repaint can use it
    // as it is.
    formatedText_ = leader.DisplayedText();
    rightToLeftText_ = LanguageManager::rightToLeft() ? translatedText : "";
    fontDependentCharSize_ = leader.CharacterSize();
    Repaint();
}

void LocalizationText::Refresh(std::vector<std::string> values) {
    textToInsert = std::move(values);
    Refresh();
}

void LocalizationText::SetKey(std::string newKey, std::vector<std::string> values,
                              std::vector<std::string> placeholders) {
    key = std::move(newKey);
    // Values and placeholders go with the key: when left out, both become empty and nothing meant
    // for the former key is inserted.
    textToReplace = std::move(placeholders);
    Refresh(std::move(values));
}

void LocalizationText::SetKey(std::string newKey, std::string value) {
    SetKey(std::move(newKey), std::vector{std::move(value)});
}

void LocalizationText::SetKey(std::string newKey, std::string value, std::string placeholder) {
    SetKey(std::move(newKey), std::vector{std::move(value)}, std::vector{std::move(placeholder)});
}

// Answers a change of language. The old limit came from texts in the former language, so it is
// dropped, and each label fits on its own until the group is refreshed again. A label that is not
// live only sets its flag here and joins the group step when OnEnable refreshes it.
void LocalizationText::RefreshWithoutGroupResizing() {
    maxSize_ = 0;
    refreshGroupSizeFlag_ = false;
    Refresh();
    refreshGroupSizeFlag_ = true;
}

std::string LocalizationText::GetTranslatedString() const {
    return LanguageManager::GetString(key, textToReplace, textToInsert, textFormatting);
}

void LocalizationText::Repaint() {
    if (!IsInitiated()) return;
    ITextControl& leader = *controls_.front();
    leader.SetCharacterSize(fontDependentCharSize_);
    leader.DisplayText(formatedText_);
    // Wrapping and resizing measure against the box, so it is settled while the unfitted text is
    // shown.
    leader.SettleBox();
    FillText(formatedText_);
    if (resize) Resize();

    // Taken before the limit applies, so the group learns the size this label could have;
    // otherwise a group that has shrunk could not grow again.
    untrimmedCharSize_ = leader.CharacterSize();
    if (maxSize_ > 0 && untrimmedCharSize_ > maxSize_) {
        leader.SetCharacterSize(maxSize_);
        // The line breaks were chosen for larger characters, so the text is wrapped again.
        FillText(formatedText_);
    }
    if (refreshGroupSizeFlag_) RefreshSizeForGroup(tag);
}

void LocalizationText::RefreshSizeForGroup(const std::string& groupTag) {
    bool& refreshing = Global<Labels>().refreshingGroupSize;
    if (refreshing || groupTag.empty()) return;

    std::vector<Ref<LocalizationText>> group;
    float smallest = std::numeric_limits<float>::max();
    for (const Ref<LocalizationText>& label : AllLabels()) {
        // A label that was not fitted yet still has size 0, which would become the smallest of the
        // group.
        const bool hasBeenFitted = label->untrimmedCharSize_ > 0;
        if (label->tag != groupTag || !hasBeenFitted) continue;
        group.push_back(label);
        smallest = std::min(smallest, label->untrimmedCharSize_);
    }
    refreshing = true;
    // Labels fitted at 30, 24 and 28 all get the limit 24, and those not shown at 24 are
    // repainted. The guard lets the others be sized, and the flag be cleared, when one label
    // fails.
    for (const Ref<LocalizationText>& label : group) {
        RunGuarded("a label's size group", [&] {
            label->maxSize_ = smallest;
            if (label->controls_.front()->CharacterSize() != smallest) label->Repaint();
        });
    }
    refreshing = false;
}

void LocalizationText::RefreshSizeForAllGroups() {
    // The tags are copied first, because each group refresh calls AllLabels again, which may erase
    // entries from the list walked here.
    std::set<std::string> tags;
    for (const Ref<LocalizationText>& label : AllLabels()) tags.insert(label->tag);
    for (const std::string& groupTag : tags) RefreshSizeForGroup(groupTag);
}

float LocalizationText::GetTargetScale(float currentValue, float maxValue) {
    return currentValue > maxValue ? maxValue / currentValue : 1;
}

bool LocalizationText::IsInitiated() const {
    return initiatedOn_ == Object().Id();
}

Rect LocalizationText::FindTextMeshBox() {
    if (resizeMode == ResizeMode::ManualySetBounds) return {Vec2(width, height) / -2.0f, Vec2(width, height) / 2.0f};
    Ref<Drawable> renderer = boundingRendererForTextMesh;
    if (!renderer && Object().Parent()) renderer = Object().Parent()->Get<Drawable>();
    // With no renderer there is nothing to fit to, so resizing is switched off; the warning comes
    // only if it was on.
    if (!renderer && std::exchange(resize, false))
        Log::Warning("Nie ma renderera okreslajacego boundsy, obiekt: {}", Object().Name());
    return GetLocalRectFromRenderer(renderer, Object());
}

void LocalizationText::FillText(const std::string& text) {
    ITextControl& leader = *controls_.front();
    if (wrapMode == WrapMode::WrapNotAllowed) return leader.DisplayText(text);
    // A line is measured by showing it, so the leader holds trial lines until the last DisplayText
    // below.
    const auto isTooWide = [&](const std::string& line) {
        leader.DisplayText(line);
        return leader.IsTextOutOfBounds();
    };
    const bool asian = LanguageManager::isAsianLanguageSelected();
    leader.DisplayText(rightToLeftText_.empty() ? WrapLabel(text, asian, isTooWide)
                                                : WrapRightToLeft(rightToLeftText_, asian, isTooWide));
}

void LocalizationText::Resize() {
    const std::array axes = wrapMode == WrapMode::WrapAllowed ? std::array{1, 0} : std::array{0, 1};
    for (const auto& control : controls_) {
        for (const int axis : axes) {
            control->SettleBox();
            // A text 8 wide in a box 6 wide gives 0.75, so character size 4 becomes 3. The second
            // axis measures the text as the first one left it.
            const float scale = GetTargetScale(control->TextSize()[axis], control->BoxSize()[axis]);
            if (scale == 1) continue;
            control->SetCharacterSize(control->CharacterSize() * scale);
            FillText(formatedText_);
        }
    }
}

void GlobalFunc::SetLanguageKeyByGo(std::string key, const Ref<SceneObject>& object) {
    if (!object) return Log::Error("gameobject is null");
    const auto label = object->Get<LocalizationText>();
    if (!label) return Log::Error("{}gameobject LocalzationText is null", object->Name());
    label->SetKey(std::move(key));
}

}  // namespace hm
