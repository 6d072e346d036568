#include "server/Random.h"

#include <algorithm>
#include <array>
#include <functional>

namespace gamehall::server {

Random makeRandom(std::optional<uint64_t> seed)
{
    if (seed)
        return Random(*seed);
    // A deck has 52! orders, about 226 bits' worth.
    std::random_device device;
    std::array<uint32_t, 8> entropy{};
    std::ranges::generate(entropy, std::ref(device));
    std::seed_seq sequence(entropy.begin(), entropy.end());
    return Random(sequence);
}

} // namespace gamehall::server
