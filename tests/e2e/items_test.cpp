// Items through the real windows: an item lying on a cell is offered, refused
// and accepted; the pack shows it; worn in a hand it gathers wood from a tree.
#include "e2e/e2e_fixture.h"

namespace poekhali::e2e {
namespace {

// Window coordinates of the controls (panels at their start positions).
constexpr int kPakX = 681, kPakY = 444;                   // centre of imgPak on the status panel
constexpr int kPackCloseX = 652, kPackCloseY = 484;       // cmdPackShow(2), "ok"
constexpr int kAcceptX = kOfferX + 96 + 44, kAcceptY = kOfferY + 96 + 12;   // cmdOk(0)
constexpr int kRefuseX = kOfferX + 192 + 44, kRefuseY = kOfferY + 96 + 12;  // cmdOk(1)
constexpr int kEquip1X = kStatusX + 4, kEquip1Y = kStatusY + 56;            // imgDospehi(1)

int PackSlotX(int k) { return kPackPanelX + kPackShowOffset + 8 + 40 * (k % 9); }
int PackSlotY(int k) { return kPackPanelY + kPackShowOffset + 32 + 40 * (k / 9); }

// What an empty pack slot shows: the leather of picPackShow beneath it.
Image EmptyPackSlot(int k) { return Asset("ui/leather.png").Crop(8 + 40 * (k % 9), 32 + 40 * (k / 9), 41, 41); }
// Equipment slot 1 lies over the figure of picStatus.
Image EmptyEquipSlot1() { return Asset("ui/figure.png").Crop(4, 56, 41, 41); }
Image WithIcon(const Image& base, int icon) {
    return Overlay(base, Asset("items/" + std::to_string(icon) + ".png"), 0, 0);
}

bool OfferShown(const Image& shot) {
    if (!PanelAt(shot, kOfferX, kOfferY, Asset("ui/panel_offer.png"))) return false;
    // The question stands in light grey letters on the dark leather.
    int light = 0;
    const Image text = shot.Crop(kOfferX + 24, kOfferY + 24, 321, 65);
    for (const auto p : text.px) light += ((p >> 16) & 0xff) > 170 && ((p >> 8) & 0xff) > 170 && (p & 0xff) > 170;
    return light >= 10;
}

bool PackShown(const Image& shot) { return PanelAt(shot, kPackPanelX, kPackPanelY, Asset("ui/panel_pack.png")); }

class Items : public GameTest {};

TEST_F(Items, OfferedAxeIsRefusedThenAcceptedWornAndGathersWood) {
    FixtureMap map = PatternMap(20, 15);
    map.Set(Layer::Subject, 8, 6, "    2");  // "Топор Графа Фрио" lies right of the start cell
    map.Set(Layer::Object, 9, 6, "00000").Set(Layer::Type, 9, 6, "drov1");  // a tree with cheap wood
    ASSERT_NO_FATAL_FAILURE(Start(map));
    ASSERT_TRUE(ClickCell(7, 6));
    const ViewState onAxe{1, 0, 8, 6, 2};

    // Refused: the dialog closes and the pack stays empty.
    ASSERT_TRUE(game_->Keys({"Right"}));
    ASSERT_TRUE(See("offer-1", OfferShown));
    ASSERT_TRUE(game_->Click(kRefuseX, kRefuseY));
    ASSERT_TRUE(SeeView("refused", onAxe));
    ASSERT_TRUE(game_->Click(kPakX, kPakY));
    ASSERT_TRUE(See("pack-empty", [](const Image& s) {
        return PackShown(s) && SlotShows(s, PackSlotX(0), PackSlotY(0), EmptyPackSlot(0));
    }));
    ASSERT_TRUE(game_->Click(kPackCloseX, kPackCloseY));
    ASSERT_TRUE(SeeView("pack-closed", onAxe));

    // Every entry offers again; accepted, the axe lands in pack slot 0. The
    // buttons took the keyboard: a click on the hero's cell gives it back
    // to the map without moving him.
    ASSERT_TRUE(ClickCell(7, 6));
    ASSERT_TRUE(game_->Keys({"Left"}));
    ASSERT_TRUE(SeeView("back", {0, 0, 7, 6, 3}));
    ASSERT_TRUE(game_->Keys({"Right"}));
    ASSERT_TRUE(See("offer-2", OfferShown));
    ASSERT_TRUE(game_->Click(kAcceptX, kAcceptY));
    ASSERT_TRUE(SeeView("accepted", onAxe));
    ASSERT_TRUE(game_->Click(kPakX, kPakY));
    ASSERT_TRUE(See("pack-axe", [](const Image& s) {
        return PackShown(s) && SlotShows(s, PackSlotX(0), PackSlotY(0), WithIcon(EmptyPackSlot(0), 80)) &&
               SlotShows(s, PackSlotX(1), PackSlotY(1), EmptyPackSlot(1));
    }));

    // Worn: a click on the hand slot takes the selected slot 0 into it.
    ASSERT_TRUE(game_->Click(kEquip1X + 20, kEquip1Y + 20));
    ASSERT_TRUE(See("worn", [](const Image& s) {
        return SlotShows(s, PackSlotX(0), PackSlotY(0), EmptyPackSlot(0)) &&
               SlotShows(s, kEquip1X, kEquip1Y, WithIcon(EmptyEquipSlot1(), 80));
    }));
    ASSERT_TRUE(game_->Click(kPackCloseX, kPackCloseY));
    ASSERT_TRUE(SeeView("pack-closed-2", onAxe));

    // Bumping the tree with the Count's axe always yields wood.
    ASSERT_TRUE(ClickCell(7, 6));
    ASSERT_TRUE(game_->Keys({"Right"}));
    ASSERT_TRUE(See("offer-wood", OfferShown));
    ASSERT_TRUE(game_->Click(kAcceptX, kAcceptY));
    ASSERT_TRUE(SeeView("wood-accepted", onAxe));
    ASSERT_TRUE(game_->Click(kPakX, kPakY));
    ASSERT_TRUE(See("pack-wood", [](const Image& s) {
        return PackShown(s) && SlotShows(s, PackSlotX(0), PackSlotY(0), WithIcon(EmptyPackSlot(0), 19)) &&
               SlotShows(s, kEquip1X, kEquip1Y, WithIcon(EmptyEquipSlot1(), 80));
    }));
    ASSERT_TRUE(game_->Click(kPackCloseX, kPackCloseY));
    ASSERT_TRUE(SeeView("pack-closed-3", onAxe));

    // Escape ends the game while an offer waits for its answer.
    ASSERT_TRUE(ClickCell(7, 6));
    ASSERT_TRUE(game_->Keys({"Right"}));
    ASSERT_TRUE(See("offer-last", OfferShown));
    QuitWithEscape();
}

TEST_F(Items, PackPanelIsDraggedByItsBorderAndHidesBehindTheClickedMap) {
    ASSERT_NO_FATAL_FAILURE(Start(PatternMap(39, 29)));
    ASSERT_TRUE(game_->Click(kPakX, kPakY));
    ASSERT_TRUE(See("open", PackShown));

    // A right-button drag on the border leaves the panel where it is.
    const int borderX = kPackPanelX + 5, borderY = kPackPanelY + 150;
    ASSERT_TRUE(game_->Drag(borderX, borderY, borderX - 200, borderY - 150, 3));
    ASSERT_TRUE(See("right-drag", PackShown));
    // The left button drags it by the same offset as the pointer.
    ASSERT_TRUE(game_->Drag(borderX, borderY, borderX - 200, borderY - 150));
    const int movedX = kPackPanelX - 200, movedY = kPackPanelY - 150;
    ASSERT_TRUE(See("dragged", [&](const Image& s) {
        return PanelAt(s, movedX, movedY, Asset("ui/panel_pack.png")) && !PackShown(s);
    }));

    // Closed with its ok button at the new place, it opens there again.
    ASSERT_TRUE(game_->Click(kPackCloseX - 200, kPackCloseY - 150));
    ASSERT_TRUE(SeeView("closed", {0, 0, 7, 6, 0}));
    ASSERT_TRUE(game_->Click(kPakX, kPakY));
    ASSERT_TRUE(See("reopened", [&](const Image& s) { return PanelAt(s, movedX, movedY, Asset("ui/panel_pack.png")); }));

    // A click on the map outside the panel brings the map frame to the front:
    // the panel, wholly over the map, disappears behind it while the hero
    // walks to the clicked cell.
    ASSERT_TRUE(ClickCell(15, 12));
    ASSERT_TRUE(SeeView("behind-map", {8, 6, 15, 12, 2}));
    QuitWithEscape();
}

}  // namespace
}  // namespace poekhali::e2e
