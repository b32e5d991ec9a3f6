#pragma once

#include <string>

#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/text_mesh.h"

namespace hm {

/// What a localised label needs of the control that shows its text.
class ITextControl {
public:
    virtual ~ITextControl() = default;

    /// Whether the text is wider than the box.
    virtual bool IsTextOutOfBounds() const = 0;
    virtual std::string DisplayedText() const = 0;
    virtual float CharacterSize() const = 0;
    virtual void SetCharacterSize(float size) = 0;
    virtual void DisplayText(const std::string& text) = 0;

    /// Chooses the font for the displayed text and puts the text into visual order.
    virtual void Validate() = 0;
    /// Gives the box its final size now, where a layout decides that.
    virtual void SettleBox() {}
    virtual Vec2 TextSize() const = 0;
    virtual Vec2 BoxSize() const = 0;
};

/// An interface text in its rectangle. Its size is a whole number, at least 1.
class TextControl final : public ITextControl {
public:
    explicit TextControl(Ref<Text> text) : uiText_(std::move(text)) {}

    bool IsTextOutOfBounds() const override { return uiText_->PreferredWidth() > BoxSize().x; }
    std::string DisplayedText() const override { return uiText_->GetText(); }
    float CharacterSize() const override { return static_cast<float>(uiText_->FontSize()); }
    void SetCharacterSize(float size) override { uiText_->SetFontSize(static_cast<int>(size)); }
    void DisplayText(const std::string& text) override { uiText_->SetText(text); }
    void Validate() override;
    void SettleBox() override;
    Vec2 TextSize() const override { return {uiText_->PreferredWidth(), uiText_->PreferredHeight()}; }
    Vec2 BoxSize() const override;

private:
    Ref<Text> uiText_;
};

/// A text mesh in a box of its own space.
class TextMeshControl final : public ITextControl {
public:
    TextMeshControl(Ref<TextMesh> mesh, const Rect& bounds) : textMesh_(std::move(mesh)), bounds_(bounds) {}

    bool IsTextOutOfBounds() const override;
    std::string DisplayedText() const override { return textMesh_->GetText(); }
    float CharacterSize() const override { return textMesh_->look.characterSize; }
    void SetCharacterSize(float size) override { textMesh_->look.characterSize = size; }
    void DisplayText(const std::string& text) override { textMesh_->SetText(text); }
    void Validate() override;
    Vec2 TextSize() const override { return textMesh_->LocalRect().Size(); }
    Vec2 BoxSize() const override { return bounds_.Size(); }

private:
    Ref<TextMesh> textMesh_;
    Rect bounds_;
};

}  // namespace hm
