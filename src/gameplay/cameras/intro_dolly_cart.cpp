/*
 * Moves a cart along its track by speed times frame time, in the one engine callback that matches
 * its update method, once begun.
 */
#include "gameplay/cameras/intro_dolly_cart.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace hm {

void IntroDollyCart::Advance(UpdateMethod method) {
    if (method != m_UpdateMethod || !isBegin || !m_Path) return;
    m_Position = m_Path->Standardize(m_Position + m_Speed * Time::Delta(), m_PositionUnits);
    const SplineSample sample = m_Path->At(m_Position, m_PositionUnits);
    Object().SetPosition(sample.position);
    Object().SetRotation(sample.rotation);
}

}  // namespace hm
