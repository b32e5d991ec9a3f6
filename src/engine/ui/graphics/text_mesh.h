#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"

namespace hm {

/// A text in the 3D world, in its object's x-y plane. It needs no material.
/// One em is `fontSize` x `characterSize` / 10 units.
class TextMesh final : public Drawable {
public:
    /// What the mesh is made from.
    struct Look {
        std::string text;
        Font font;
        bool bold = false;
        int fontSize = 48;  ///< Also the size of the glyphs' pictures, in pixels.
        float characterSize = 1;
        float lineSpacing = 1;
        TextAnchor anchor = TextAnchor::MiddleCenter;  ///< The point of the text that lies at the object's origin.
        Color color;

        bool operator==(const Look&) const = default;
    };

    Look look;

    const std::string& GetText() const { return look.text; }
    void SetText(std::string text) { look.text = std::move(text); }
    /// The room that the text takes, in the object's space.
    Rect LocalRect() const;

    void Submit(DrawQueue& queue) override;

private:
    float EmSize() const;
    const TextLayout& Layout() const;

    mutable std::optional<Look> laidOutLook_;
    mutable TextLayout layout_;
};

}  // namespace hm
