// The hero: a red-haired, bearded man in a grey shirt, drawn pixel by pixel
// (a vector figure of this size turns to mush). The figures below name the
// material of each pixel; the shading is worked out from the shapes, lit from
// the top left, and the finishing pass adds the one-pixel outline.
#include <QColor>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "art.h"

namespace art {

namespace {

constexpr int kFigW = 17;

using Figure = std::array<const char*, 30>;

// H hair and beard, h a darker strand, S skin, E eye, N nose, M mouth,
// G shirt, A sleeve, b belt, y buckle, T trousers, K boots.
constexpr Figure kFront = {
    ".....HHHHHHH.....",
    "...HHHHHHHHHHH...",
    "..HHHHHhHHHHHHH..",
    "..HHHHhHHHhHHHH..",
    "..HHSSSSSSSSSHH..",
    ".HHSSSSSSSSSSSHH.",
    ".HHSSESSSSSESSHH.",
    ".HHSSSSSNSSSSSHH.",
    ".HHHSSSSNSSSSHHH.",
    "..HHHHSMMMSHHHH..",
    "..HHHHHHHHHHHHH..",
    "...HHHHHhHHHHH...",
    "....HHHHHHHHH....",
    "...GGGHHHHHGGG...",
    "..AGGGGHHHGGGGA..",
    ".AAGGGGGHGGGGGAA.",
    ".AAGGGGGGGGGGGAA.",
    ".AAGGGGGGGGGGGAA.",
    ".AAGGGGGGGGGGGAA.",
    ".AAGGGGGGGGGGGAA.",
    ".SSbbbbbybbbbbSS.",
    ".SSTTTTTTTTTTTSS.",
    "...TTTTTTTTTTT...",
    "...TTTTT.TTTTT...",
    "...TTTTT.TTTTT...",
    "...TTTT...TTTT...",
    "...TTTT...TTTT...",
    "...TTTT...TTTT...",
    "...KKKK...KKKK...",
    "..KKKKK...KKKKK..",
};

constexpr Figure kBack = {
    ".....HHHHHHH.....",
    "...HHHHHHHHHHH...",
    "..HHHHHhHHHHHHH..",
    "..HHHHhHHHHhHHH..",
    "..HHHhHHHHHHhHH..",
    ".HHHhHHHHhHHHhHH.",
    ".SHHHHHHhHHHHHHS.",
    ".SHHhHHHhHHHhHHS.",
    "..HHhHHHHHHHhHH..",
    "..HHHHHHHHHHHHH..",
    "...HHHHHHHHHHH...",
    "....HHHHHHHHH....",
    ".....SSSSSSS.....",
    "...GGGGGGGGGGG...",
    "..AGGGGGGGGGGGA..",
    ".AAGGGGGGGGGGGAA.",
    ".AAGGGGGGGGGGGAA.",
    ".AAGGGGGGGGGGGAA.",
    ".AAGGGGGGGGGGGAA.",
    ".AAGGGGGGGGGGGAA.",
    ".SSbbbbbbbbbbbSS.",
    ".SSTTTTTTTTTTTSS.",
    "...TTTTTTTTTTT...",
    "...TTTTT.TTTTT...",
    "...TTTTT.TTTTT...",
    "...TTTT...TTTT...",
    "...TTTT...TTTT...",
    "...TTTT...TTTT...",
    "...KKKK...KKKK...",
    "...KKKK...KKKK...",
};

constexpr Figure kRight = {
    ".....HHHHHH......",
    "...HHHHHHHHHH....",
    "..HHHHhHHHHHHH...",
    "..HHHhHHHHhHHHH..",
    "..HHhHHHHHSSSSH..",
    "..HHhHHHHSSSSSS..",
    "..HHhHHSSSSSESS..",
    "..HHHHSSSSSSSSSS.",
    "..HHhHSSSSSSSSN..",
    "...HHHHHHHHHHMH..",
    "....HHHHHHHHHHH..",
    ".....HHHHHHHHHH..",
    "......HHHHHHHH...",
    ".....GGGGHHHHG...",
    "....GGGGGGHHGG...",
    "....GGGAAAGGGG...",
    "....GGGAAAGGGG...",
    "....GGGAAAGGGG...",
    "....GGGAAAGGGG...",
    "....GGGAAAGGGG...",
    "....bbbSSSbbby...",
    "....TTTSSSTTTT...",
    "....TTTTTTTTTT...",
    "...TTTTT.TTTTT...",
    "...TTTT...TTTT...",
    "..TTTT.....TTTT..",
    "..TTTT.....TTTT..",
    "..TTT.......TTT..",
    ".KKKK.......KKKK.",
    ".KKK........KKKKK",
};

struct Material {
    char key;
    QColor light, base, dark;
};

const Material kMaterials[] = {
    {'H', QColor(236, 120, 60), QColor(198, 74, 32), QColor(150, 48, 22)},
    {'h', QColor(150, 48, 22), QColor(150, 48, 22), QColor(150, 48, 22)},
    {'S', QColor(252, 212, 172), QColor(236, 182, 138), QColor(204, 142, 102)},
    {'E', QColor(40, 28, 24), QColor(40, 28, 24), QColor(40, 28, 24)},
    {'N', QColor(200, 138, 100), QColor(200, 138, 100), QColor(200, 138, 100)},
    {'M', QColor(140, 50, 40), QColor(140, 50, 40), QColor(140, 50, 40)},
    {'G', QColor(194, 196, 202), QColor(150, 152, 158), QColor(106, 108, 116)},
    {'A', QColor(180, 182, 188), QColor(138, 140, 146), QColor(100, 102, 110)},
    {'b', QColor(120, 78, 44), QColor(96, 60, 34), QColor(70, 42, 24)},
    {'y', QColor(250, 226, 120), QColor(226, 190, 80), QColor(226, 190, 80)},
    {'T', QColor(92, 106, 158), QColor(64, 76, 124), QColor(44, 52, 90)},
    {'K', QColor(130, 88, 52), QColor(94, 58, 32), QColor(64, 38, 20)},
};

const Material& MaterialOf(char key) {
    for (const Material& m : kMaterials)
        if (m.key == key) return m;
    std::fprintf(stderr, "artgen: hero figure has an unknown material '%c'\n", key);
    std::abort();
}

// The part a material is drawn on: strands on the hair, the face's marks on
// the skin, the buckle on the belt.
char PartOf(char k) {
    switch (k) {
        case 'h': return 'H';
        case 'E':
        case 'N':
        case 'M': return 'S';
        case 'y': return 'b';
        default: return k;
    }
}

// The figure standing on the cell's bottom edge, centred across it; `mirror`
// turns a profile round before it is lit, so the light still comes from the left.
QImage Paint(const Figure& figure, bool mirror) {
    QImage image = Blank(QSize(kCellW, kCellH));
    const int x0 = (kCellW - kFigW) / 2, y0 = kCellH - static_cast<int>(figure.size());
    const int rows = static_cast<int>(figure.size());
    auto at = [&](int x, int y) -> char {
        if (x < 0 || y < 0 || x >= kFigW || y >= rows) return '.';
        return figure[static_cast<std::size_t>(y)][mirror ? kFigW - 1 - x : x];
    };
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < kFigW; ++x) {
            const char k = at(x, y);
            if (k == '.') continue;
            const Material& m = MaterialOf(k);
            // Where a part begins at its top or left it catches the light,
            // where it ends at its bottom or right it falls into shadow. Marks
            // drawn on a part (strands, eyes, a buckle) do not split it.
            const char part = PartOf(k);
            const bool lit = PartOf(at(x - 1, y)) != part || PartOf(at(x, y - 1)) != part;
            const bool shaded = PartOf(at(x + 1, y)) != part || PartOf(at(x, y + 1)) != part;
            const QColor c = (lit && !shaded) ? m.light : (shaded && !lit) ? m.dark : m.base;
            image.setPixelColor(x0 + x, y0 + y, c);
        }
    }
    return image;
}

void CheckRows(const Figure& figure) {
    for (const char* row : figure)
        if (std::char_traits<char>::length(row) != kFigW) {
            std::fprintf(stderr, "artgen: hero row \"%s\" is not %d pixels wide\n", row, kFigW);
            std::abort();
        }
}

}  // namespace

QImage HeroFigure(int direction) {
    for (const Figure* f : {&kFront, &kBack, &kRight}) CheckRows(*f);
    switch (direction) {
        case 0: return Paint(kFront, false);
        case 1: return Paint(kBack, false);
        case 2: return Paint(kRight, false);
        default: return Paint(kRight, true);  // the left profile is the right one turned round
    }
}

}  // namespace art
