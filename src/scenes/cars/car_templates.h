#pragma once

#include <memory>

namespace hm {

class SpriteAtlas;

/// The showroom model, the play model and the effects of each car of the table.
void RegisterCarTemplates();

/// The cars' head pictures, named "model" and "model_colour", and the paints' swatches, named by their ids.
std::shared_ptr<SpriteAtlas> MakeCarAtlas();

}  // namespace hm
