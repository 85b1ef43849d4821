#pragma once
// Maps and helpers shared by the Tiled tests: maps in the file format, the
// export and import run in this process, and Tiled's own tools run beside.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

#include "tiled_export.h"
#include "tiled_import.h"

namespace tiledmap::test {

// A map with every terrain and every object picture, overlapping as they
// fall, "close" and blank cells among them, every Type code of the palette
// and items 0..99, in the canonical form.
std::string EveryPictureMap();

// A map whose codes are spelt every odd way the game still reads, or holds
// text that is no code at all: blanks, digits, XML and JSON special
// characters, a tab, a byte above ASCII. Canonical form.
std::string OddCodesMap();

// The shipped world as committed.
std::string ShippedWorld();

// The map the game sees in `text`, written in the canonical form: every
// line of every layer cut to 5 × (MapMaxX + 1) characters, CR LF, one empty
// line at the end.
std::string Canonical(const std::string& text);

// A scratch folder removed with the object.
class Scratch {
public:
    Scratch();
    QString Path(const QString& name) const { return dir_.filePath(name); }
    void Write(const QString& name, const std::string& bytes) const;
    std::string Read(const QString& name) const;

private:
    QTemporaryDir dir_;
};

// Writes `mapText` to MAP.txt in `scratch` and exports it to `tmxName`.
QString Export(const Scratch& scratch, const std::string& mapText, const QString& tmxName,
               LayerData data = LayerData::Csv);

// Imports from the disk, as the tool does; the text of the map file.
std::string Import(const QString& path);

// Runs a program to its end and gives its exit status, or -1 when it could
// not start or did not end within two minutes; its output goes to `output`.
int RunProgram(const QString& program, const QStringList& arguments, std::string* output = nullptr);

// The path of one of Tiled's programs, or a failure of the test that names
// the missing package.
QString TiledProgram(const char* name);

}  // namespace tiledmap::test
