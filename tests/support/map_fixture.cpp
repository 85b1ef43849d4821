#include "support/map_fixture.h"

namespace poekhali::test {

std::string RingMap(int maxX, int maxY, const std::string& earth, const std::string& ring) {
    std::vector<std::string> lines{std::to_string(maxY), std::to_string(maxX)};
    for (int r = 0; r <= maxY; ++r) {
        std::string e, o, blank;
        for (int c = 0; c <= maxX; ++c) {
            e += earth;
            o += (r == 0 || r == maxY || c == 0 || c == maxX) ? ring : "     ";
            blank += "     ";
        }
        lines.insert(lines.end(), {e, o, blank, blank, blank, blank});
    }
    lines.push_back("");
    return Crlf(lines);
}

}  // namespace poekhali::test
