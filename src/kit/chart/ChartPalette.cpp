/*
 * Hands out the fixed colours in turn for any bar index, negative ones included.
 */
#include "kit/chart/ChartPalette.h"

#include <array>

namespace kit {
namespace {

constexpr std::array<QRgb, 14> Colours = {
    0x2f6fbf, 0xd9822b, 0x3a9d5d, 0xc23b3b, 0x7b5cb8, 0x8c6239, 0xc9579d,
    0x5f6b7a, 0x9a9a1f, 0x1f9ba8, 0xe0a100, 0x4c4cc2, 0x6f9a2d, 0xa8326e,
};

} // namespace

int ChartPalette::size()
{
    return static_cast<int>(Colours.size());
}

QColor ChartPalette::colour(int index)
{
    const int n = size();
    // Wraps the index into range even when negative: with 14 colours, -1 gives 13 and 15 gives 1.
    return QColor(Colours[static_cast<std::size_t>(((index % n) + n) % n)]);
}

} // namespace kit
