#include "media/qt_text_printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "render/block_width.h"
#include "render/pixel_loop.h"

#if POEKHALI_WIDE_BLOCKS
#include <immintrin.h>
#endif

namespace poekhali {

namespace {

// 96 dots per inch, in the dots per metre a QImage keeps.
constexpr int kDotsPerMetre96 = 3780;

// A control character has no glyph of its own, and Qt's layout would act on
// some of them (tabs, line breaks); each one is shown as one empty box so the
// text stays on its line and the fixed-pitch columns keep their places.
constexpr char16_t kControlBox = u'\u25A1';

QString Printable(std::string_view utf8) {
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    for (QChar& ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || c == 0xFFFD) ch = QChar(kControlBox);
    }
    return text;
}

// Qt's product of the four channels of x with a / 255, rounded its own way.
inline std::uint32_t ChannelsTimes(std::uint32_t x, std::uint32_t a) {
    std::uint64_t t = ((std::uint64_t{x} | (std::uint64_t{x} << 24)) & 0x00FF00FF00FF00FFull) * a;
    t = (t + ((t >> 8) & 0x00FF00FF00FF00FFull) + 0x0080008000800080ull) >> 8;
    t &= 0x00FF00FF00FF00FFull;
    return static_cast<std::uint32_t>(t) | static_cast<std::uint32_t>(t >> 24);
}

// Four pixels at once, channel by channel: ink + ground × share / 255 with
// Qt's rounding (the sum never passes 255 in a channel, so adding bytes is
// adding pixels). The ink's alpha is the glyph's coverage, so the share of
// the ground kept, in every channel, is 255 less that alpha.
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Words16 = std::uint16_t __attribute__((vector_size(32)));

inline Bytes16 LoadBytes(const std::uint32_t* p) {
    Bytes16 b;
    std::memcpy(&b, p, sizeof b);
    return b;
}

inline Bytes16 BlendFour(Bytes16 ground, Bytes16 ink) {
    const Bytes16 share = ~__builtin_shufflevector(ink, ink, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    Words16 t = __builtin_convertvector(ground, Words16) * __builtin_convertvector(share, Words16);
    t = (t + (t >> 8) + 0x80) >> 8;
    return __builtin_convertvector(t, Bytes16) + ink;
}

// A run of n glyph pixels. A run no multiple of 4 long ends with a block that
// overlaps the one before it; its ground is read before the run is written,
// so both give its pixels the same value.
POEKHALI_PIXEL_LOOP void BlendRun(std::uint32_t* __restrict out, const std::uint32_t* __restrict ink, std::int64_t n) {
    if (n < 4) {
        for (std::int64_t i = 0; i < n; ++i) out[i] = ink[i] + ChannelsTimes(out[i], 255u - (ink[i] >> 24));
        return;
    }
    const Bytes16 lastGround = LoadBytes(out + n - 4);
    std::int64_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const Bytes16 b = BlendFour(LoadBytes(out + i), LoadBytes(ink + i));
        std::memcpy(out + i, &b, sizeof b);
    }
    if (i < n) {
        const Bytes16 b = BlendFour(lastGround, LoadBytes(ink + n - 4));
        std::memcpy(out + n - 4, &b, sizeof b);
    }
}

#if POEKHALI_WIDE_BLOCKS
// BlendRun 8 pixels at a time, in AVX-512's 32 words; a run's last pixels, or
// a run shorter than 8, by masked loads and a masked store. All of it one
// function, so that no vector is passed where AVX-512 is not enabled.
__attribute__((target("arch=x86-64-v4"))) void BlendRunWide(std::uint32_t* __restrict out,
                                                            const std::uint32_t* __restrict ink, std::int64_t n) {
    const __m512i half = _mm512_set1_epi16(0x80);
    // Each pixel's alpha byte into all four of its bytes.
    const __m256i alphas = _mm256_setr_epi32(0x03030303, 0x07070707, 0x0B0B0B0B, 0x0F0F0F0F, 0x03030303, 0x07070707,
                                             0x0B0B0B0B, 0x0F0F0F0F);
    const __m256i ones = _mm256_set1_epi32(-1);
    for (std::int64_t i = 0; i < n; i += 8) {
        const auto lanes = static_cast<__mmask8>(n - i >= 8 ? 0xFFu : (1u << (n - i)) - 1u);
        const __m256i ground = _mm256_maskz_loadu_epi32(lanes, out + i);
        const __m256i inks = _mm256_maskz_loadu_epi32(lanes, ink + i);
        const __m256i shares = _mm256_xor_si256(_mm256_shuffle_epi8(inks, alphas), ones);
        __m512i t = _mm512_mullo_epi16(_mm512_cvtepu8_epi16(ground), _mm512_cvtepu8_epi16(shares));
        t = _mm512_srli_epi16(_mm512_add_epi16(_mm512_add_epi16(t, _mm512_srli_epi16(t, 8)), half), 8);
        const __m256i pixels = _mm256_add_epi8(_mm512_maskz_cvtepi16_epi8(~__mmask32{0}, t), inks);
        _mm256_mask_storeu_epi32(out + i, lanes, pixels);
    }
}
#endif

using BlendRunFn = void (*)(std::uint32_t*, const std::uint32_t*, std::int64_t);

// The blend for the chosen block width: 8 pixels at a time with AVX-512, else
// 4 (BlendRun is built for AVX2 where the processor has it).
BlendRunFn BlendFor(BlockWidth width) {
#if POEKHALI_WIDE_BLOCKS
    if (width == BlockWidth::Avx512) return BlendRunWide;
#endif
    (void)width;
    return BlendRun;
}

// Lines kept at most; the console's line changes with every key, so older
// lines are dropped all at once when the store is full.
constexpr std::size_t kKeptLines = 256;
// Gaps of no coverage shorter than this are taken into a run: between two
// strokes of a glyph and between neighbouring glyphs, so most rows of a word
// are one run.
constexpr int kRunGap = 8;
// A line wider than this (a console line typed very long) is printed by Qt.
constexpr double kWidestKeptLine = 4096;

}  // namespace

QtTextPrinter::QtTextPrinter(Surface& target, bool keepLines) : keepLines_(keepLines), target_(target) {
    SetFont("Courier New", 11, true);
}

void QtTextPrinter::SetFont(const std::string& face, double points, bool bold) {
    // The same font is asked for on every frame; build it only when it changes.
    if (fontSet_ && face == face_ && points == points_ && bold == bold_) return;
    face_ = face;
    points_ = points;
    bold_ = bold;
    fontSet_ = true;
    font_ = QFont(QString::fromStdString(face));
    font_.setStyleHint(QFont::TypeWriter);
    font_.setPointSizeF(points > 0 ? points : 1);
    font_.setBold(bold);
    metricsStale_ = true;
    keyStale_ = true;
}

void QtTextPrinter::SetTextColor(Rgb colour) {
    if ((colour & 0xFFFFFFu) != colour_) keyStale_ = true;
    colour_ = colour & 0xFFFFFFu;
}

void QtTextPrinter::SetTextPos(std::int32_t x, std::int32_t y) {
    x_ = x;
    y_ = y;
}

void QtTextPrinter::WrapTarget() {
    auto* bits = reinterpret_cast<uchar*>(target_.pixels.data());
    if (!image_.isNull() && image_.constBits() == bits && image_.width() == target_.width &&
        image_.height() == target_.height)
        return;
    if (target_.width <= 0 || target_.height <= 0 ||
        target_.pixels.size() < static_cast<std::size_t>(target_.width) * static_cast<std::size_t>(target_.height)) {
        image_ = QImage();
        return;
    }
    image_ = QImage(bits, target_.width, target_.height, static_cast<qsizetype>(target_.width) * 4,
                    QImage::Format_RGB32);
    image_.setDotsPerMeterX(kDotsPerMetre96);
    image_.setDotsPerMeterY(kDotsPerMetre96);
    metricsStale_ = true;
}

void QtTextPrinter::UpdateMetrics(const QImage& device) {
    if (!metricsStale_) return;
    ascent_ = QFontMetricsF(font_, &device).ascent();
    metricsStale_ = false;
}

void QtTextPrinter::PrintByQt(const QString& text) {
    // Qt may reach any row with a glyph.
    printed_ = RowBand{0, target_.height};
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(colour_));
    painter.drawText(QPointF(x_, y_ + ascent_), text);
}

QtTextPrinter::Line QtTextPrinter::RenderLine(const QString& text) const {
    Line line;
    const QFontMetricsF metrics(font_, &image_);
    const double advance = metrics.horizontalAdvance(text);
    if (!(advance <= kWidestKeptLine)) {
        line.byQt = true;
        return line;
    }
    // Room on every side for glyphs that reach past their cell. The text
    // stands at whole pixels from the line's corner, as on the surface, so
    // every glyph falls on the pixel grid the same way.
    const int pad = static_cast<int>(std::ceil(metrics.height())) + 2;
    QImage scratch(static_cast<int>(std::ceil(advance)) + 2 * pad, static_cast<int>(std::ceil(metrics.height())) + 2 * pad,
                   QImage::Format_RGB32);
    scratch.setDotsPerMeterX(image_.dotsPerMeterX());
    scratch.setDotsPerMeterY(image_.dotsPerMeterY());
    scratch.fill(0xFF000000u);
    {
        QPainter painter(&scratch);
        painter.setFont(font_);
        painter.setPen(QColor::fromRgb(0xFFFFFFu));
        painter.drawText(QPointF(pad, pad + ascent_), text);
    }
    // White on black leaves each pixel's coverage in all three channels.
    line.left = -pad;
    line.top = -pad;
    line.width = scratch.width();
    line.height = scratch.height();
    const std::uint32_t colour = 0xFF000000u | colour_;
    for (int y = 0; y < scratch.height(); ++y) {
        line.rowFirstRun.push_back(static_cast<std::uint32_t>(line.runs.size()));
        const auto* row = reinterpret_cast<const std::uint32_t*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            const std::uint32_t coverage = row[x] & 0xFFu;
            if (((row[x] >> 8) & 0xFFu) != coverage || ((row[x] >> 16) & 0xFFu) != coverage) {
                line.byQt = true;  // a glyph rasterised per colour channel
                return line;
            }
        }
        for (int x = 0; x < scratch.width();) {
            if ((row[x] & 0xFFu) == 0) {
                ++x;
                continue;
            }
            // A run goes on over gaps shorter than kRunGap: a pixel of no
            // coverage blends to the ground it is over, and one run costs
            // less than two.
            int end = x + 1;
            for (int next = end; next < scratch.width() && next - end < kRunGap; ++next)
                if ((row[next] & 0xFFu) != 0) end = next + 1;
            Line::Run run{x, end - x, static_cast<std::uint32_t>(line.ink.size())};
            for (; x < end; ++x) {
                line.ink.push_back(ChannelsTimes(colour, row[x] & 0xFFu));
            }
            line.runs.push_back(run);
        }
    }
    line.rowFirstRun.push_back(static_cast<std::uint32_t>(line.runs.size()));
    return line;
}

void QtTextPrinter::BlendLine(const Line& line) const {
    const BlendRunFn blend = BlendFor(ChosenBlockWidth());
    const std::int64_t left = std::int64_t{x_} + line.left, top = std::int64_t{y_} + line.top;
    const std::int64_t firstRow = std::max<std::int64_t>(top, 0);
    const std::int64_t endRow = std::min<std::int64_t>(top + line.height, target_.height);
    for (std::int64_t row = firstRow; row < endRow; ++row) {
        const auto ly = static_cast<std::size_t>(row - top);
        std::uint32_t* out = target_.Row(static_cast<std::int32_t>(row));
        for (std::uint32_t r = line.rowFirstRun[ly]; r < line.rowFirstRun[ly + 1]; ++r) {
            const Line::Run& run = line.runs[r];
            const std::int64_t start = left + run.x;
            const std::int64_t from = std::max<std::int64_t>(start, 0);
            const std::int64_t to = std::min<std::int64_t>(start + run.length, target_.width);
            if (from >= to) continue;
            const std::size_t i = run.first + static_cast<std::size_t>(from - start);
            blend(out + from, line.ink.data() + i, to - from);
        }
    }
}

bool QtTextPrinter::BlendMatchesQt() {
    if (blendChecked_) return keepLines_;
    blendChecked_ = true;
    // One line printed both ways over a ground of many colours, clipped at
    // an edge: if Qt blends otherwise on this platform, Qt prints every line.
    Surface byQt(64, 40);
    std::uint32_t v = 0x2545F491u;
    for (std::uint32_t& p : byQt.pixels) {
        v ^= v << 13, v ^= v >> 17, v ^= v << 5;
        p = 0xFF000000u | (v & 0xFFFFFFu);
    }
    Surface kept = byQt;
    QtTextPrinter qt(byQt, false);
    QtTextPrinter lines(kept, true);
    lines.blendChecked_ = true;
    for (QtTextPrinter* printer : {&qt, &lines}) {
        printer->SetFont(face_, points_, bold_);
        printer->SetTextColor(MakeRgb(165, 225, 255));
        printer->SetTextPos(3, 30);
        printer->Print("Жж0:Mg@");
    }
    keepLines_ = byQt.pixels == kept.pixels;
    return keepLines_;
}

void QtTextPrinter::Print(std::string_view utf8) {
    printed_ = RowBand{0, 0};
    if (utf8.empty()) return;
    WrapTarget();
    if (image_.isNull()) return;
    UpdateMetrics(image_);
    if (!keepLines_ || !BlendMatchesQt()) {
        PrintByQt(Printable(utf8));
        return;
    }
    // The font and colour part of the key changes only with them.
    if (keyStale_) {
        keyPrefix_ = face_ + '\x1F' + std::to_string(points_) + (bold_ ? "b" : "") + '\x1F' + std::to_string(colour_) +
                     '\x1F';
        keyStale_ = false;
    }
    key_.assign(keyPrefix_);
    key_.append(utf8);
    auto it = lines_.find(key_);
    if (it == lines_.end()) {
        if (lines_.size() >= kKeptLines) lines_.clear();
        it = lines_.emplace(key_, RenderLine(Printable(utf8))).first;
    }
    if (it->second.byQt) {
        PrintByQt(Printable(utf8));
        return;
    }
    BlendLine(it->second);
    printed_ = RowBand{static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{y_} + it->second.top, 0, target_.height)),
                       static_cast<std::int32_t>(std::clamp<std::int64_t>(
                           std::int64_t{y_} + it->second.top + it->second.height, 0, target_.height))};
}

RowBand QtTextPrinter::LastPrintedRows() const { return printed_; }

}  // namespace poekhali
