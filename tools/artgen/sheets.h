#pragma once
#include <QString>

namespace art {
// Contact sheets of the written assets, for reviewers: one per set at 1× and
// 3× with every index, objects composed on three terrains, and a sample view.
bool WriteSheets(const QString& assetsDir, const QString& sheetsDir);
}  // namespace art
