// Hands libFuzzer's inputs to the target that FUZZ_TARGET names. tests/fuzz/run builds and starts it.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include "fuzz/targets.h"

namespace vorlani::fuzz {
namespace {

/// One input in so many is played with. The input itself decides, so that a finding can be repeated.
constexpr std::size_t PLAYED_SHARE = 64;

const Target& chosen_target() {
    const char* name = std::getenv("FUZZ_TARGET");
    const auto found = std::ranges::find(targets(), std::string_view(name ? name : ""), &Target::name);
    if (found == targets().end()) throw std::invalid_argument("FUZZ_TARGET must name a folder of tests/fuzz/cases");
    return *found;
}

}  // namespace
}  // namespace vorlani::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlani::fuzz;
    static const Target& target = chosen_target();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    target.feed(input, std::hash<std::string_view>{}(input) % PLAYED_SHARE == 0 ? Depth::PLAY : Depth::READ);
    return 0;
}
