/*
 * Stores a material's properties in one map per type, so the same name can hold a colour, a
 * number, a texture and an offset at once. Getters share one lookup and turn a missing name into a
 * fallback, while setters add or overwrite.
 */
#include "engine/render/material.h"

namespace hm {
namespace {

// Returns a copy, so the result stays valid when the property is later changed. The property maps
// compare with std::less<>, which lets a string_view be looked up without building a string.
template <class Map>
std::optional<typename Map::mapped_type> Find(const Map& properties, std::string_view name) {
    const auto found = properties.find(name);
    return found == properties.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::optional<Shader> FindShader(std::string_view name) {
    // Built at the first call. The keys view string literals, which live as long as the program.
    static const std::map<std::string_view, Shader> shaders{
        {"Unlit", Shader::Unlit},         {"Lit", Shader::Lit}, {"Grid", Shader::Grid}, {"Custom/Xray", Shader::Xray},
        {"Grayscale", Shader::Grayscale},
    };
    return Find(shaders, name);
}

MaterialPtr Material::Create(std::string name, Shader shader, Blend blend) {
    auto material = std::make_shared<Material>();
    material->name = std::move(name);
    material->shader = shader;
    material->blend = blend;
    return material;
}

std::optional<Color> Material::FindColor(std::string_view property) const {
    return Find(colors_, property);
}

void Material::SetColor(std::string_view property, Color value) {
    colors_[std::string(property)] = value;
}

float Material::GetFloat(std::string_view property, float fallback) const {
    return Find(floats_, property).value_or(fallback);
}

void Material::SetFloat(std::string_view property, float value) {
    floats_[std::string(property)] = value;
}

// A property set to null and one never set look the same to the caller.
TexturePtr Material::GetTexture(std::string_view property) const {
    return Find(textures_, property).value_or(nullptr);
}

void Material::SetTexture(std::string_view property, TexturePtr texture) {
    textures_[std::string(property)] = std::move(texture);
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
    return Find(offsets_, property).value_or(Vec2(0));
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    offsets_[std::string(property)] = offset;
}

}  // namespace hm
