#pragma once

#include "engine/ui/controls/toggle.h"
#include "scenes/theme/kit.h"

/// What the developers' panels add to the kit. Their words are English and not in the language table.
namespace hm::ToolKit {

inline constexpr TextStyle words = Texts::body.Sized(32);

Ref<Button> Push(Node parent, std::string name, const At& at, std::string caption,
                 ButtonLook look = ButtonLook::Secondary);
/// A pill that is ringed while it is on.
Ref<Toggle> Switch(Node parent, std::string name, const At& at, std::string caption, bool on = false);
/// A text field with a hint.
Ref<InputField> Field(Node parent, std::string name, const At& at, std::string hint);

/// Hands out rows of a parent from the top down.
class Rows {
public:
    explicit Rows(Node parent, float top = 0) : parent_(std::move(parent)), top_(top) {}

    Node Next(std::string name, float height = 76);
    /// A row that starts with a caption. Returns what is left of it.
    Node Captioned(std::string name, std::string caption);
    float Bottom() const { return top_; }

private:
    Node parent_;
    float top_;
};

/// One of `count` equal parts of a row.
At Part(int index, int count);

}  // namespace hm::ToolKit
