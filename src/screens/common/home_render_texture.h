#pragma once

#include "engine/core/application.h"
#include "engine/render/texture.h"

namespace hm {

/// The picture of the showroom. The start-up sizes it for the device before the home scene is built.
inline const RenderTexturePtr& HomeRenderTexture() {
    struct Holder {
        RenderTexturePtr texture = std::make_shared<RenderTexture>(1024, 1024);
    };
    return Global<Holder>().texture;
}

}  // namespace hm
