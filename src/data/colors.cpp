/*
 * Defines the table of interface colours that the header declares.
 */
#include "data/colors.h"

#include "foundation/colors.h"

namespace vorlani {

// Rows follow the order of Ramp, so col[RAMP_RED][0] is 0xF2C1C3. The header's extern gives this
// constexpr array external linkage.
constexpr std::array<std::array<Color, 4>, 7> col{{
    {hex(0xE2F3E4), hex(0x86DD58), hex(0x46878F), hex(0x333650)},
    {hex(0xCCDDFF), hex(0x4C81FF), hex(0x4B519E), hex(0x3A243D)},
    {hex(0xF2C1C3), hex(0xED474C), hex(0x7F3D3F), hex(0x44292A)},
    {hex(0xF2C1D2), hex(0xCC517C), hex(0x8E455F), hex(0x4F2B38)},
    {hex(0xDACEE5), hex(0x9B66CC), hex(0x5E4C6D), hex(0x2E222F)},
    {hex(0xF2F2F2), hex(0xE5DB5B), hex(0xE57F2D), hex(0x331E0E)},
    {hex(0xFFFFFF), hex(0xB0ADB2), hex(0x646366), hex(0x191819)},
}};

}  // namespace vorlani
