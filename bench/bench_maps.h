#pragma once
// Maps written for the benchmarks: every cell has terrain and an object.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "render/sprites.h"
#include "state/game.h"

namespace poekhali::bench {

// Object pictures of exactly one cell (35 × 36) in the loaded sets.
std::vector<std::int32_t> OneCellObjects(const SpriteSets& sprites);

// The text of a map of (maxX + 1) × (maxY + 1) cells in the file format:
// terrain cycling through every picture, the Object layer cycling through
// `objects` (every cell holds one), blank Type, Door, Info and Subject, and
// the extra last line.
std::string FullMapText(std::int32_t maxX, std::int32_t maxY, const std::vector<std::int32_t>& objects);

// Writes over 8 MB, four times the second-level cache of a core: what the
// game finds when its frame timer wakes it after other programs have run, a
// frame drawn into memory and from pictures that left the cache.
void EvictCaches();

// How a benchmark finds the machine before each frame: as it left it, with
// the caches written over, or after 10 ms asleep, as the game's frame timer
// wakes it (the core may have slowed down or served others meanwhile).
enum class Before { Nothing, EvictedCaches, Pause };
// Does what `before` says, outside the timing of `state`.
void PrepareFrame(benchmark::State& state, Before before);

// The game's own picture sets, loaded once.
const SpriteSets& Sprites();

// A loaded game on a FullMapText map, the view in the middle of the map and
// the hero in the middle of the view.
std::unique_ptr<Game> GameOnMap(std::int32_t maxX, std::int32_t maxY, const std::vector<std::int32_t>& objects);

}  // namespace poekhali::bench
