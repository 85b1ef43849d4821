#pragma once
#include <QString>

namespace art {
// Contact sheets of the written assets, for reviewers: one per set at 1× and
// 3× with every index, objects composed on three terrains, and a sample view.
bool WriteSheets(const QString& assetsDir, const QString& sheetsDir);
// A sheet "changes" of every picture that differs between an older copy of
// the assets (`beforeDir`) and `assetsDir`: the old one beside the new one.
bool WriteChangesSheet(const QString& beforeDir, const QString& assetsDir, const QString& sheetsDir);
}  // namespace art
