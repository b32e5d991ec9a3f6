#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/localisation/language_manager.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace hm {

class Drawable;
class ITextControl;

/// Beside a `Text` or a `TextMesh`: shows the translation of its key, follows the language, wraps the text, shrinks it
/// to its box and keeps the labels of one size group at one size.
class LocalizationText final : public Component {
public:
    enum class ResizeMode { ManualySetBounds, BoundingRenderer };
    enum class WrapMode { WrapNotAllowed, WrapAllowed };

    LanguageManager::TextFormatting textFormatting = LanguageManager::TextFormatting::None;
    std::string key;
    std::string ios_key;  ///< When not empty, the key on platforms other than Android.
    /// Each value replaces the placeholder at its position in `textToReplace`; those left over are appended.
    std::vector<std::string> textToInsert;
    std::vector<std::string> textToReplace;
    std::string tag;  ///< The size group; empty for none.
    bool resize = true;
    WrapMode wrapMode = WrapMode::WrapNotAllowed;

    // The box of a text mesh: `width` by `height` around the label, or the extent of a renderer, by default the
    // parent's. The margin is the share of it left free on each side.
    ResizeMode resizeMode = ResizeMode::ManualySetBounds;
    Ref<Drawable> boundingRendererForTextMesh;
    float margin = 0;
    float width = 0;
    float height = 0;

    void Init();
    /// Translates and fits again; a label that is not live does so once it is.
    void Refresh();
    void Refresh(std::string value) { Refresh(std::vector{std::move(value)}); }
    void Refresh(std::vector<std::string> values);
    void SetKey(std::string newKey, std::vector<std::string> values = {}, std::vector<std::string> placeholders = {});
    void SetKey(std::string newKey, std::string value);
    void SetKey(std::string newKey, std::string value, std::string placeholder);
    void SetRefreshFlag() { refreshFlag_ = true; }
    void RefreshWithoutGroupResizing();
    std::string GetTranslatedString() const;

    /// Fits the last translation again.
    void Repaint();

    static void RefreshSizeForGroup(const std::string& groupTag);
    static void RefreshSizeForAllGroups();
    /// The factor that brings `currentValue` down to `maxValue`; 1 when it is not above it.
    static float GetTargetScale(float currentValue, float maxValue);

    void Start() override;
    void OnEnable() override;

private:
    bool IsInitiated() const;
    Rect FindTextMeshBox();
    void FillText(const std::string& text);
    void Resize();

    std::vector<std::shared_ptr<ITextControl>> controls_;  // The first leads; a text mesh beside a text comes second.
    std::string formatedText_;
    // In reading order, when the translation reads from right to left: wrapping breaks it in that order.
    std::string rightToLeftText_;
    int initiatedOn_ = -1;  // The object's id, so that a copy of a label sets itself up anew.
    bool refreshFlag_ = false;
    bool refreshGroupSizeFlag_ = false;
    float fontDependentCharSize_ = 0;  // Before fitting.
    float untrimmedCharSize_ = 0;      // After fitting, before the group's limit.
    float maxSize_ = 0;                // The group's limit; 0 for none.
};

namespace GlobalFunc {
/// Gives the localised label on that object another key. A missing object or label is logged and left alone.
void SetLanguageKeyByGo(std::string key, const Ref<SceneObject>& object);
}  // namespace GlobalFunc

}  // namespace hm
