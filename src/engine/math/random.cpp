/*
 * Draws numbers from one shared Mersenne Twister.
 */
#include "engine/math/random.h"

#include "engine/core/application.h"

namespace hm {
namespace {

struct RandomState {
    std::mt19937 generator{App().Env().seed};
};

}  // namespace

std::mt19937& Random::Generator() {
    return Global<RandomState>().generator;
}

int Random::Range(int min, int max) {
    // The distribution includes both its ends, so Range(1, 7) draws 1 to 6. An empty range takes
    // nothing from the generator.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution(0.0f, 1.0f)(Generator());
}

}  // namespace hm
