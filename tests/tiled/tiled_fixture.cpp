/*
 * Supplies the Tiled tests with map texts, a scratch folder, export and import in this process,
 * and a runner for outside programs. EveryPictureMap and OddCodesMap are built with MapBuilder.
 * Canonical reloads a map text and rewrites it so two maps can be compared as strings. Export
 * writes a map to MAP.txt in a Scratch folder, loads it from there and writes the Tiled file
 * beside it. Import reads a file back into map text.
 */
#include "tiled_fixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <fstream>
#include <sstream>

#include "media/qt_assets.h"
#include "support/map_fixture.h"
#include "world/map_format.h"

namespace tiledmap::test {

using poekhali::Layer;

std::string EveryPictureMap() {
    poekhali::test::MapBuilder map(23, 13, "00000");
    const auto& types = poekhali::KnownTypeCodes();
    std::int32_t picture = 0;
    // 24 × 14 = 336 cells, one for each k, filled row by row.
    for (int k = 0; k < 24 * 14; ++k) {
        const int row = k / 24, column = k % 24;
        map.Set(Layer::Earth, row, column, poekhali::PictureCodeText(k % poekhali::kEarthPictures));
        // Every ninth cell is "close" and the one before it blank. The picture counter advances
        // only on picture cells, so pictures follow without gaps: k 0..6 take pictures 0..6, k 7
        // is blank, k 8 closed, and k 9 takes picture 7.
        const std::string object = k % 9 == 8   ? std::string(poekhali::kCloseCode)
                                   : k % 9 == 7 ? std::string(poekhali::kBlankCode)
                                                : poekhali::PictureCodeText(picture++ % poekhali::kObjectPictures);
        map.Set(Layer::Object, row, column, object);
        // Only even cells get a Type code, and k / 2 steps through the palette one code per such
        // cell.
        if (k % 2 == 0) map.Set(Layer::Type, row, column, types[static_cast<std::size_t>(k / 2) % types.size()].code);
        // Every third cell gets an item, 112 cells in all, so items 0..99 appear and 0..11 repeat.
        if (k % 3 == 0) map.Set(Layer::Subject, row, column, poekhali::SubjectCodeText(k / 3 % 100));
    }
    return map.Text();
}

std::string OddCodesMap() {
    poekhali::test::MapBuilder map(16, 13, "00001");
    struct Odd {
        Layer layer;
        int row, column;
        const char* code;
    };
    // Each odd code goes to its own cell, layer by layer, in rows 1 to 6.
    const Odd odd[] = {
        {Layer::Earth, 1, 1, "   12"},   {Layer::Earth, 1, 2, "12   "},   {Layer::Earth, 1, 3, "+0003"},
        {Layer::Earth, 1, 4, "grass"},   {Layer::Earth, 1, 5, "00031"},   {Layer::Object, 2, 1, " 57  "},
        {Layer::Object, 2, 2, "00156"},  {Layer::Object, 2, 3, "-0001"},  {Layer::Object, 2, 4, "Close"},
        {Layer::Object, 2, 5, "<&\"'>"}, {Layer::Object, 2, 6, "close"},  {Layer::Type, 3, 1, "KILL2"},
        {Layer::Type, 3, 2, "<&\"'>"},   {Layer::Type, 3, 3, "  7  "},    {Layer::Type, 3, 4, "\tx\ty "},
        {Layer::Type, 3, 5, "kill2"},    {Layer::Type, 3, 6, "drov1"},    {Layer::Type, 3, 7, "\xe9t\xe9  "},
        {Layer::Door, 4, 1, "a<b&c"},    {Layer::Door, 4, 2, "'\"'\"'"},  {Layer::Door, 4, 3, "00000"},
        {Layer::Info, 5, 1, "12345"},    {Layer::Info, 5, 2, "   &;"},    {Layer::Info, 5, 3, "]]>  "},
        {Layer::Subject, 6, 1, "00012"}, {Layer::Subject, 6, 2, "  -3 "}, {Layer::Subject, 6, 3, "abcde"},
        {Layer::Subject, 6, 4, "  100"}, {Layer::Subject, 6, 5, "   99"}, {Layer::Subject, 6, 6, "12   "},
        {Layer::Subject, 6, 7, "    0"},
    };
    for (const Odd& o : odd) map.Set(o.layer, o.row, o.column, o.code);
    return map.Text();
}

std::string ShippedWorld() {
    // Binary mode keeps the CR LF endings as committed.
    std::ifstream in(std::string(POEKHALI_SOURCE_DIR) + "/test2.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Canonical(const std::string& text) {
    const poekhali::MapState map = poekhali::test::MapFromText(text);
    // Example: MapMaxX 16 with kCodeWidth 5 gives 85 characters.
    const std::size_t width = static_cast<std::size_t>(map.MapMaxX + 1) * poekhali::kCodeWidth;
    std::string out = std::to_string(map.MapMaxY) + "\r\n" + std::to_string(map.MapMaxX) + "\r\n";
    for (std::int32_t row = 0; row <= map.MapMaxY; ++row)
        for (const Layer layer : poekhali::kLayers) out += std::string(map.Line(layer, row).substr(0, width)) + "\r\n";
    // The extra CR LF gives the one empty last line.
    return out + "\r\n";
}

// EXPECT rather than ASSERT, since gtest's fatal assertions cannot be used in a constructor.
Scratch::Scratch() { EXPECT_TRUE(dir_.isValid()); }

void Scratch::Write(const QString& name, const std::string& bytes) const {
    QFile file(Path(name));
    // On failure ASSERT_TRUE fails the test and returns from Write before any bytes are written.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << Path(name).toStdString();
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string Scratch::Read(const QString& name) const {
    QFile file(Path(name));
    // A file that cannot be opened reads as an empty string.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

QString Export(const Scratch& scratch, const std::string& mapText, const QString& tmxName, LayerData data) {
    scratch.Write("MAP.txt", mapText);
    // Static, so the sprite sets are loaded once per process and shared by every call.
    static const poekhali::SpriteSets sprites = poekhali::LoadSpriteSets();
    // Loading by path makes the map go through the same file reading the game uses.
    const poekhali::MapState map = poekhali::LoadMap(scratch.Path("MAP.txt").toStdString());
    ExportMap(map, sprites, scratch.Path(tmxName), data);
    return scratch.Path(tmxName);
}

std::string Import(const QString& path) { return ImportMapFile(path); }

int RunProgram(const QString& program, const QStringList& arguments, std::string* output) {
    QProcess process;
    // Merging the channels puts standard error into `output` along with standard output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Thirty seconds to start and two minutes to finish. A process that overruns is killed and
    // then waited on, so it ends before the function returns.
    if (!process.waitForStarted(30000) || !process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output) *output = process.readAll().toStdString();
    // A crash counts as -1, the same as failing to start or timing out.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString TiledProgram(const char* name) {
    const QString path = QStandardPaths::findExecutable(name);
    // EXPECT rather than ASSERT lets the caller go on with the empty path; RunProgram then cannot
    // start the program and returns -1.
    EXPECT_FALSE(path.isEmpty()) << name << " is missing: ./test.sh installs Debian's tiled";
    return path;
}

}  // namespace tiledmap::test
