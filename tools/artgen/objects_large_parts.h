#pragma once
// The multi-cell objects by family. Each drawer paints object `index` on a
// painter over a transparent image of the object's size and answers whether
// the index is one of its family.
#include <QPainter>
#include <QSize>

namespace art::large {

bool DrawHouse(int index, QPainter& p, QSize size);    // objects_large_houses.cpp
bool DrawGrand(int index, QPainter& p, QSize size);    // objects_large_grand.cpp
bool DrawNature(int index, QPainter& p, QSize size);   // objects_large_nature.cpp
bool DrawThings(int index, QPainter& p, QSize size);   // objects_large_things.cpp

}  // namespace art::large
