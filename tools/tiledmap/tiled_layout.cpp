/*
 * Checks whether a map code has a tile on a given tile layer, and gives that tile's canonical
 * code; the Codes layer uses this to decide whether a property kept beside a tile still counts.
 */
#include "tiled_layout.h"

#include "world/map_format.h"

namespace tiledmap {

std::optional<std::string> TileCodeFor(TileLayer layer, std::string_view code) {
    using namespace poekhali;
    switch (layer) {
        case kEarth:
        case kObject: {
            const PictureCode picture = layer == kEarth ? ReadEarthCode(code) : ReadObjectCode(code);
            if (!picture.Draws()) return std::nullopt;
            return PictureCodeText(picture.number);
        }
        case kType:
            for (const NamedTypeCode& known : KnownTypeCodes())
                if (known.code == code) return known.code;
            return std::nullopt;
        case kSubject: {
            const auto id = ReadSubjectId(code);
            if (!id || *id < 0 || *id > kLastPicturedItem) return std::nullopt;
            return SubjectCodeText(*id);
        }
        case kClose:
            if (code == kCloseCode) return std::string(kCloseCode);
            return std::nullopt;
    }
    // Reached only for a layer value outside the five enumerators.
    return std::nullopt;
}

bool PropertyApplies(TileLayer layer, std::string_view property, const std::optional<std::string>& tileCode) {
    const std::optional<std::string> named = TileCodeFor(layer, property);
    if (tileCode) return named && *named == *tileCode;
    // Without a tile, on Earth, "   12" maps to "00012", which differs from it, so it is dropped;
    // "00012" itself still applies, and so does a Door code, which maps to nothing.
    return !named || *named == property;
}

}  // namespace tiledmap
