// Runs a fuzz target on random mutations of its seeds. The same arguments always give the same inputs, so a crash is
// reproduced by running the command again under a debugger.

#include <algorithm>
#include <array>
#include <cstring>
#include <random>

#include <fmt/format.h>

#include "engine/format/number_text.h"
#include "fuzz_target.h"

namespace {

class Mutator {
public:
    Mutator(std::vector<std::string> seeds, unsigned randomSeed) : seeds_(std::move(seeds)), random_(randomSeed) {}

    std::string Next() {
        std::string input = AnySeed();
        for (size_t changes = size_t{1} << Below(4); changes > 0 && !input.empty(); --changes) Change(input);
        return input;
    }

private:
    size_t Below(size_t limit) { return random_() % limit; }
    const std::string& AnySeed() { return seeds_[Below(seeds_.size())]; }

    /// A number at which length checks tend to go wrong, in either byte order.
    std::string EdgeNumber() {
        constexpr std::array<std::uint32_t, 8> numbers{0, 1, 0x7F, 0xFF, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
        std::string bytes(4, 0);
        std::memcpy(bytes.data(), &numbers[Below(numbers.size())], bytes.size());
        if (Below(2) == 0) std::ranges::reverse(bytes);
        return bytes;
    }

    std::string PieceOfSeed() {
        const std::string& seed = AnySeed();
        const size_t start = Below(seed.size() + 1);
        return seed.substr(start, 1 + Below(64));
    }

    void Change(std::string& input) {
        const size_t at = Below(input.size());
        switch (Below(7)) {
            case 0: input[at] = static_cast<char>(input[at] ^ 1 << Below(8)); break;
            case 1: input[at] = static_cast<char>(Below(256)); break;
            case 2: input[at] = static_cast<char>(input[at] + Below(9) - 4); break;
            case 3: input.replace(at, 4, EdgeNumber()); break;
            case 4: input.erase(at, 1 + Below(16)); break;
            case 5: input.insert(at, PieceOfSeed()); break;
            default: input.resize(at);
        }
    }

    std::vector<std::string> seeds_;
    std::mt19937 random_;
};

void Run(const std::string& input) {
    // A block of exactly the input's size lets the address sanitizer see a read past its end.
    const std::vector<std::uint8_t> bytes(input.begin(), input.end());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    const auto rounds = argc > 1 ? hm::ParseInt(argv[1]) : 20'000;
    const auto randomSeed = argc > 2 ? hm::ParseInt(argv[2]) : 1;
    if (!rounds || !randomSeed || argc > 3) {
        fmt::print(stderr, "usage: {} [ROUNDS [RANDOM-SEED]]\n", argv[0]);
        return 2;
    }

    const auto seeds = hm::FuzzSeeds();
    for (const std::string& seed : seeds) Run(seed);
    Mutator mutator(seeds, *randomSeed);
    for (int round = 0; round < *rounds; ++round) Run(mutator.Next());
    fmt::print("{} rounds without a fault\n", *rounds);
}
