#pragma once
// Small synthetic picture sets for drawing tests: terrain n is a solid colour
// of its own, object n a full-cell figure of its own colour unless a test
// gives it another shape.
#include "render/sprites.h"

namespace poekhali::test {

inline Rgb EarthColour(int n) { return MakeRgb(10 + n, 100, 40); }
inline Rgb ObjectColour(int n) { return MakeRgb(200, n, 90); }
inline Rgb HeroColour(int d) { return MakeRgb(30, 30, 200 + d); }

// Gives object n a w × h picture whose figure fills it wholly.
void SetSolidObject(SpriteSets& sets, int n, int w, int h, Rgb colour);
// Gives object n a w × h picture whose figure is the rectangle (fx, fy, fw, fh).
void SetObject(SpriteSets& sets, int n, int w, int h, int fx, int fy, int fw, int fh, Rgb colour);

SpriteSets FixtureSprites();

}  // namespace poekhali::test
