#pragma once

#include "engine/spline/spline_container.h"

namespace hm {

/// An open spline on which a camera cart rides.
class DollyTrack final : public SplineContainer {
public:
    /// What a position on the track counts: the units from its start, or a share of its length.
    enum class Units { Distance = 1, Normalized = 2 };

    /// The nearest position that lies on the track.
    float Standardize(float position, Units units) const { return std::clamp(position, 0.0f, End(units)); }
    SplineSample At(float position, Units units) const { return Evaluate(InverseLerp(0, End(units), position)); }

private:
    float End(Units units) const { return units == Units::Distance ? static_cast<float>(Length()) : 1; }
};

}  // namespace hm
