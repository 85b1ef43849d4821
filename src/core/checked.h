/*
 * Sum, difference and product of two i32 record values, each computed exactly or else thrown as a
 * GameError whose message carries the caller's label, both operands and the operator.
 */
#pragma once
// i32 arithmetic on record fields: an overflow is the game's error, never a
// silent wrap-around.
#include <cstdint>
#include <string>

#include "core/game_error.h"

namespace poekhali {

// Operands arrive widened to int64 only for printing.
[[noreturn]] inline void ThrowOverflow(const char* what, std::int64_t a, std::int64_t b, char op) {
    throw GameError(std::string("Переполнение целого числа (i32) в ") + what + ": " + std::to_string(a) + " " + op +
                    " " + std::to_string(b));
}

inline std::int32_t AddI32(std::int32_t a, std::int32_t b, const char* what) {
    std::int32_t r;
    // The builtin returns true when the exact sum does not fit, so 2147483647 + 1 throws rather
    // than returning -2147483648.
    if (__builtin_add_overflow(a, b, &r)) ThrowOverflow(what, a, b, '+');
    return r;
}

inline std::int32_t SubI32(std::int32_t a, std::int32_t b, const char* what) {
    std::int32_t r;
    if (__builtin_sub_overflow(a, b, &r)) ThrowOverflow(what, a, b, '-');
    return r;
}

inline std::int32_t MulI32(std::int32_t a, std::int32_t b, const char* what) {
    std::int32_t r;
    if (__builtin_mul_overflow(a, b, &r)) ThrowOverflow(what, a, b, '*');
    return r;
}

}  // namespace poekhali
