#include "art.h"

namespace art {

QString UiFileName(UiPicture which) {
    switch (which) {
        case UiPicture::Pak: return "pak.png";
        case UiPicture::FrameMap: return "frame_map.png";
        case UiPicture::FrameStatus: return "frame_status.png";
        case UiPicture::PanelPack: return "panel_pack.png";
        case UiPicture::PanelOffer: return "panel_offer.png";
        case UiPicture::Leather: return "leather.png";
        case UiPicture::Figure: return "figure.png";
        case UiPicture::ButtonThrow: return "button_throw.png";
        case UiPicture::ButtonSell: return "button_sell.png";
        case UiPicture::ButtonOk: return "button_ok.png";
        case UiPicture::ButtonInfo: return "button_info.png";
        case UiPicture::ButtonNo: return "button_no.png";
    }
    return {};
}

QSize UiSize(UiPicture which) {
    switch (which) {
        case UiPicture::Pak: return {69, 58};
        case UiPicture::FrameMap: return {574, 518};
        case UiPicture::FrameStatus: return {159, 518};
        case UiPicture::PanelPack: return {414, 320};
        case UiPicture::PanelOffer: return {372, 138};
        case UiPicture::Leather: return {380, 279};
        case UiPicture::Figure: return {145, 208};
        default: return {88, 24};
    }
}

// Not drawn yet.
QImage Ui(UiPicture which) { return Blank(UiSize(which)); }

}  // namespace art
