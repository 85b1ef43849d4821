// Export, (a save by Tiled,) import: the map comes back as the game sees it,
// byte for byte when it was in the canonical form; and Tiled draws the
// exported Earth and Object layers exactly as mapshot draws the map.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>

#include "map_shot.h"
#include "media/qt_assets.h"
#include "support/map_fixture.h"
#include "tiled_fixture.h"
#include "world/map_format.h"

namespace tiledmap::test {
namespace {

using poekhali::Layer;

struct MapCase {
    const char* name;
    std::string (*text)();
};
const MapCase kMaps[] = {
    {"every picture", EveryPictureMap},
    {"odd codes", OddCodesMap},
    {"shipped world", ShippedWorld},
};

struct DataCase {
    const char* name;
    LayerData data;
};
const DataCase kData[] = {
    {"csv", LayerData::Csv},
    {"base64", LayerData::Base64},
    {"zlib", LayerData::Zlib},
    {"gzip", LayerData::Gzip},
};

TEST(TiledRoundTrip, ExportThenImportGivesTheCanonicalMapBack) {
    for (const MapCase& map : kMaps)
        for (const DataCase& data : kData) {
            SCOPED_TRACE(std::string(map.name) + ", " + data.name);
            Scratch scratch;
            const std::string text = map.text();
            const std::string back = Import(Export(scratch, text, "map.tmx", data.data));
            EXPECT_EQ(back, Canonical(text));
        }
}

// The fixtures are in the canonical form, so they come back byte for byte;
// the shipped world closes with a line of its own, which the canonical form
// makes empty.
TEST(TiledRoundTrip, CanonicalFixturesAreTheirOwnCanonicalForm) {
    EXPECT_EQ(Canonical(EveryPictureMap()), EveryPictureMap());
    EXPECT_EQ(Canonical(OddCodesMap()), OddCodesMap());
    const std::string world = ShippedWorld();
    const std::string canonical = Canonical(world);
    EXPECT_EQ(canonical.substr(0, canonical.size() - 2), world.substr(0, world.rfind("\r\n", world.size() - 3) + 2));
}

// Tiled reads the export and saves it in its own way, in TMX with the
// layer encoding it found, or in JSON; the import reads either back.
TEST(TiledRoundTrip, ASaveByTiledImportsToTheSameMap) {
    const QString tiled = TiledProgram("tiled");
    for (const MapCase& map : kMaps)
        for (const DataCase& data : kData)
            for (const char* format : {"tmx", "json"}) {
                if (std::string(format) == "json" && data.data != LayerData::Csv && data.data != LayerData::Zlib) continue;
                SCOPED_TRACE(std::string(map.name) + ", " + data.name + ", saved as " + format);
                Scratch scratch;
                const std::string text = map.text();
                const QString tmx = Export(scratch, text, "map.tmx", data.data);
                const QString saved = scratch.Path(std::string(format) == "tmx" ? "saved/map.tmx" : "saved/map.tmj");
                ASSERT_TRUE(QDir().mkpath(scratch.Path("saved")));
                std::string output;
                ASSERT_EQ(RunProgram(tiled, {"--export-map", format, tmx, saved}, &output), 0) << output;
                EXPECT_EQ(Import(saved), Canonical(text));
            }
}

QImage Rasterize(const QString& tmx, const QString& png) {
    std::string output;
    EXPECT_EQ(RunProgram(TiledProgram("tmxrasterizer"), {"--show-layer", "Earth", "--show-layer", "Object", tmx, png}, &output),
              0)
        << output;
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

QImage MapShot(const std::string& text) {
    poekhali::Game game;
    game.map = poekhali::test::MapFromText(text);
    static const poekhali::SpriteSets sprites = poekhali::LoadSpriteSets();
    const poekhali::Surface shot = mapshot::Shot(game, sprites, mapshot::WholeMap(game));
    QImage image(shot.width, shot.height, QImage::Format_RGB32);
    for (std::int32_t y = 0; y < shot.height; ++y)
        for (std::int32_t x = 0; x < shot.width; ++x) image.setPixel(x, y, 0xFF000000u | shot.At(x, y));
    return image;
}

// The first pixel where two pictures differ, or nothing.
std::string FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return "sizes " + std::to_string(a.width()) + "×" + std::to_string(a.height()) + " and " +
               std::to_string(b.width()) + "×" + std::to_string(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + " (cell " + std::to_string(x / 35) +
                       "," + std::to_string(y / 36) + ")";
    return {};
}

TEST(TiledRoundTrip, TiledDrawsEarthAndObjectAsMapshotDoes) {
    for (const MapCase& map : {kMaps[0], kMaps[2]}) {
        SCOPED_TRACE(map.name);
        Scratch scratch;
        const std::string text = map.text();
        const QImage tiled = Rasterize(Export(scratch, text, "map.tmx"), scratch.Path("tiled.png"));
        EXPECT_EQ(FirstDifference(tiled, MapShot(text)), "");
    }
}

// ---- Edits in Tiled ---------------------------------------------------------------

// Edits an author makes in Tiled, done on Tiled's own JSON save: a tile
// painted, a picture moved to another cell, a code changed, a code added on
// a new rectangle; each must come back as drawn.
class JsonMap {
public:
    explicit JsonMap(const std::string& bytes) : map_(QJsonDocument::fromJson(QByteArray::fromStdString(bytes)).object()) {}

    QJsonObject& Layer(const char* name) {
        for (auto it = layers_.begin(); it != layers_.end(); ++it)
            if (it->toObject().value("name").toString() == name) return Cache(name, it->toObject());
        ADD_FAILURE() << "no layer " << name;
        return Cache(name, {});
    }
    std::uint32_t Gid(const char* layer, int row, int column) {
        return static_cast<std::uint32_t>(Layer(layer).value("data").toArray().at(row * Width() + column).toDouble());
    }
    void SetGid(const char* layer, int row, int column, std::uint32_t gid) {
        QJsonArray data = Layer(layer).value("data").toArray();
        data[row * Width() + column] = static_cast<double>(gid);
        Layer(layer)["data"] = data;
    }
    QJsonArray& Objects() { return objects_; }
    std::string Bytes() {
        QJsonArray layers;
        for (const QJsonValue& l : map_.value("layers").toArray()) {
            QJsonObject layer = l.toObject();
            const QString name = layer.value("name").toString();
            if (edited_.count(name.toStdString())) layer = edited_[name.toStdString()];
            if (name == "Codes") layer["objects"] = objects_;
            layers.append(layer);
        }
        map_["layers"] = layers;
        return QJsonDocument(map_).toJson().toStdString();
    }
    void Load() {
        layers_ = map_.value("layers").toArray();
        for (const QJsonValue& l : layers_)
            if (l.toObject().value("name").toString() == "Codes") objects_ = l.toObject().value("objects").toArray();
    }

private:
    int Width() const { return map_.value("width").toInt(); }
    QJsonObject& Cache(const char* name, const QJsonObject& layer) {
        auto [it, fresh] = edited_.emplace(name, layer);
        return it->second;
    }
    QJsonObject map_;
    QJsonArray layers_, objects_;
    std::map<std::string, QJsonObject> edited_;
};

QJsonObject CodesRectangle(int id, int row, int column, const char* layer, const char* code) {
    QJsonObject property{{"name", layer}, {"type", "string"}, {"value", code}};
    return {{"id", id}, {"x", 35 * column}, {"y", 36 * row}, {"width", 35}, {"height", 36},
            {"rotation", 0}, {"visible", true}, {"name", ""}, {"type", ""}, {"properties", QJsonArray{property}}};
}

TEST(TiledRoundTrip, AMapEditedInTiledImportsToWhatWasDrawn) {
    const QString tiled = TiledProgram("tiled");
    Scratch scratch;
    poekhali::test::MapBuilder before(16, 13, "00001");
    before.Set(Layer::Object, 2, 2, "00057");  // a 4 × 2 hall, to be moved
    before.Set(Layer::Door, 5, 5, "jitel");
    before.Set(Layer::Type, 6, 6, "kill3");
    ASSERT_EQ(RunProgram(tiled, {"--export-map", "json", Export(scratch, before.Text(), "map.tmx"), scratch.Path("map.tmj")}), 0);

    JsonMap json(scratch.Read("map.tmj"));
    json.Load();
    const std::uint32_t hall = json.Gid("Object", 2, 2), lava = json.Gid("Earth", 2, 2) + 23;
    json.SetGid("Object", 2, 2, 0);  // the hall moves from column 2, row 2
    json.SetGid("Object", 8, 9, hall);  // to column 9, row 8
    json.SetGid("Earth", 0, 0, lava);   // terrain 24 painted on the corner
    json.SetGid("Type", 6, 6, json.Gid("Type", 6, 6) + 1);  // kill3 becomes kill4
    // The Door code changed, an Info code added on a new rectangle.
    QJsonObject door = json.Objects().at(0).toObject();
    door["properties"] = QJsonArray{QJsonObject{{"name", "Door"}, {"type", "string"}, {"value", "zamok"}}};
    json.Objects()[0] = door;
    json.Objects().append(CodesRectangle(100, 7, 3, "Info", "<i&'>"));
    scratch.Write("edited.tmj", json.Bytes());
    // Tiled itself takes the edited map and saves it again as TMX.
    ASSERT_EQ(RunProgram(tiled, {"--export-map", "tmx", scratch.Path("edited.tmj"), scratch.Path("edited.tmx")}), 0);

    poekhali::test::MapBuilder after(16, 13, "00001");
    after.Set(Layer::Object, 8, 9, "00057");
    after.Set(Layer::Earth, 0, 0, "00024");
    after.Set(Layer::Door, 5, 5, "zamok");
    after.Set(Layer::Type, 6, 6, "kill4");
    after.Set(Layer::Info, 7, 3, "<i&'>");
    EXPECT_EQ(Import(scratch.Path("edited.tmj")), after.Text());
    EXPECT_EQ(Import(scratch.Path("edited.tmx")), after.Text());
}

}  // namespace
}  // namespace tiledmap::test
