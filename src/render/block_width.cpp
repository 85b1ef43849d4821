/*
 * Keeps the width the pixel loops draw with: the first entry of BlockWidthsHere() until
 * UseBlockWidth replaces it for every later draw.
 */
#include "render/block_width.h"

namespace poekhali {

namespace {
BlockWidth& Chosen() {
    // Set on the first call to either ChosenBlockWidth or UseBlockWidth, so the processor is
    // checked only once.
    static BlockWidth width = BlockWidthsHere().front();
    return width;
}
}  // namespace

std::vector<BlockWidth> BlockWidthsHere() {
    std::vector<BlockWidth> widths;
#if POEKHALI_WIDE_BLOCKS
    if (__builtin_cpu_supports("x86-64-v4")) widths.push_back(BlockWidth::Avx512);
    if (__builtin_cpu_supports("avx2")) widths.push_back(BlockWidth::Avx2);
#endif
    // Plain is always appended last, so the list is never empty and front() above always has an
    // entry.
    widths.push_back(BlockWidth::Plain);
    return widths;
}

BlockWidth ChosenBlockWidth() { return Chosen(); }

void UseBlockWidth(BlockWidth width) { Chosen() = width; }

}  // namespace poekhali
