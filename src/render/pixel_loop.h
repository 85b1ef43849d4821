#pragma once
// The pixel loops of the map view are built twice where the processor may
// have AVX2: the wider version is chosen at load time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define POEKHALI_PIXEL_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define POEKHALI_PIXEL_LOOP
#endif
