#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace hm {

/// How a surface gets its colour. Each multiplies the vertex colour by "_MainTex" when there is one, by "_Color",
/// by "_TintColor" (its red, green and blue doubled) and by "_Intensity".
enum class Shader {
    Unlit,
    Lit,        ///< Shaded by the fixed light of the world, with a sheen of "_Gloss" (0 to 1).
    Grid,       ///< Lines of "_LineColor" at every whole texture coordinate, a pixel or so wide at any distance.
    Xray,       ///< "_GhostColor" where the surface turns away from the eye, the thinner the greater "_Pow".
    Grayscale,  ///< Unlit and without hue; the one shader that interface images honour.
};

/// The shader called "Unlit", "Lit", "Grid", "Custom/Xray" or "Grayscale".
std::optional<Shader> FindShader(std::string_view name);

enum class Blend { Opaque, Alpha, Additive };

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with its named properties. Objects that share a material are drawn together.
class Material {
public:
    static MaterialPtr Create(std::string name, Shader shader = Shader::Unlit, Blend blend = Blend::Opaque);

    /// White when it was never set.
    Color GetColor(std::string_view property) const { return FindColor(property).value_or(Colors::white); }
    std::optional<Color> FindColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);

    float GetFloat(std::string_view property, float fallback = 0) const;
    void SetFloat(std::string_view property, float value);

    TexturePtr GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, TexturePtr texture);
    Vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vec2 offset);

    TexturePtr MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr texture) { SetTexture("_MainTex", std::move(texture)); }
    Vec2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vec2 offset) { SetTextureOffset("_MainTex", offset); }

    std::string name;
    Shader shader = Shader::Unlit;
    Blend blend = Blend::Opaque;
    /// With a "_SinkDepth", thick fog also flattens the surface to that far below the eye, so that a landscape rises
    /// out of the distance instead of appearing.
    bool fog = true;
    /// Whether the backs of triangles show. Those of blended materials always do.
    bool twoSided = false;
    /// Lies behind everything else however near it is, and is painted in sorting order: the sky.
    bool backdrop = false;
    /// Whether what is nearer hides it, and it what is farther. A picture that fills the view of a camera that sees
    /// nothing else needs no depth, and a software renderer draws it at a fraction of the cost without.
    bool depthTested = true;

private:
    template <class T>
    using Properties = std::map<std::string, T, std::less<>>;

    Properties<Color> colors_;
    Properties<float> floats_;
    Properties<TexturePtr> textures_;
    Properties<Vec2> offsets_;
};

}  // namespace hm
