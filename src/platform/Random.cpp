#include "platform/Random.h"

namespace gamehall::platform {

Random::Random(std::optional<uint64_t> fixedSeed)
    : m_fixed(fixedSeed.has_value())
    , m_generator(fixedSeed ? *fixedSeed : std::random_device()())
{
}

void Random::seed(uint64_t seed)
{
    if (!m_fixed)
        m_generator.seed(seed);
}

int Random::between(int low, int high)
{
    return low < high ? std::uniform_int_distribution(low, high)(m_generator) : low;
}

double Random::unit()
{
    return std::uniform_real_distribution()(m_generator);
}

} // namespace gamehall::platform
