#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/text/text_layout.h"

namespace hm {

/// A text in the 3D world, in its object's x-y plane, drawn by a mesh renderer that it puts beside itself.
/// One em is `fontSize` x `characterSize` / 10 units.
class TextMesh final : public Component {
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

    /// May be changed at any time; the mesh follows by the end of the frame.
    Look look;

    const std::string& GetText() const { return look.text; }
    void SetText(std::string text) { look.text = std::move(text); }
    /// The room that the text takes, in the object's space.
    Rect LocalRect() const;

    void LateUpdate() override;

private:
    float EmSize() const;
    TextLayout Layout() const;
    void Rebuild();

    std::optional<Look> built_;
};

}  // namespace hm
