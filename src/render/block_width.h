#pragma once
// The registers the pixel loops chosen at run time are written for: the map
// view's strips and the text blend take the widest this processor has.
#include <vector>

// Whether this compiler builds the AVX2 and AVX-512 loops beside the plain
// ones: GCC for x86-64. The strips, the text blend and BlockWidthsHere all
// follow it, so no width is offered that has no loop.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define POEKHALI_WIDE_BLOCKS 1
#else
#define POEKHALI_WIDE_BLOCKS 0
#endif

namespace poekhali {

// 16 pixels (a cache line) with AVX-512, 8 with AVX2, 4 with the plain
// instructions. All give the same pixels.
enum class BlockWidth { Avx512, Avx2, Plain };
// Those this processor has, widest first; the first is used.
std::vector<BlockWidth> BlockWidthsHere();
// The width the loops use now.
BlockWidth ChosenBlockWidth();
// Draws with `width`, one of BlockWidthsHere(), from now on: for tests that
// compare them.
void UseBlockWidth(BlockWidth width);

}  // namespace poekhali
