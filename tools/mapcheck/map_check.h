#pragma once
// The map check: every fault the game would meet in a map file, found by
// reading the file exactly as the game does.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "world/map_state.h"

namespace mapcheck {

// A fault ends the game when the game meets it; a warning is something the
// game puts up with but the author most likely did not mean (an item without
// a name, a code that does nothing).
enum class Severity { Fault, Warning };

struct MapFault {
    std::int64_t fileLine = 0;    // 1-based line of the file
    std::int64_t fileColumn = 0;  // 1-based character of that line (0: the line as a whole)
    std::int32_t row = -1;        // map row, -1 where the fault is not a cell's
    std::int32_t column = -1;     // map column, -1 where the fault is not a cell's
    std::optional<poekhali::Layer> layer;
    std::string found;            // the text found there
    std::string message;          // what is wrong, in Russian
    Severity severity = Severity::Fault;
};

// "test2.txt:45:36: ряд 7, столбец 7, слой Earth, найдено «abcde»: код не число";
// a warning says "предупреждение:" before what it found.
std::string Describe(const std::string& path, const MapFault& fault);

// Checks the file's bytes. Throws the game's error where the game could not
// read the file at all (no size lines, a negative MapMaxY).
std::vector<MapFault> CheckMapBytes(const std::vector<char>& bytes, const std::string& path);

// Exit status of the command: 0 clean, 1 at least one fault, 3 warnings only
// (2 is left for a file that cannot be read).
int ExitStatus(const std::vector<MapFault>& findings);

}  // namespace mapcheck
