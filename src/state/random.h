#pragma once
// The gathering roll's generator: uniform single-precision values in [0, 1),
// re-seeded from the time of day at the start of every cell action. Both the
// generator and the clock are handed in, so tests can fix them.
#include <cstdint>
#include <functional>

namespace poekhali {

class Random {
public:
    virtual ~Random() = default;
    virtual void Seed(float seed) = 0;
    virtual float Next() = 0;  // uniform in [0, 1)
};

// The game's generator: a 64-bit mixing generator seeded from the bits of the
// seed value, so seeds a fraction of a second apart give unrelated sequences.
class MixRandom final : public Random {
public:
    void Seed(float seed) override;
    float Next() override;

private:
    std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

// Seconds since midnight, in single precision, with its fraction.
using TimeOfDay = std::function<float()>;
float LocalTimeOfDay();

}  // namespace poekhali
