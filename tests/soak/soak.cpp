// Random play on the shipped world: keys, pointer moves and clicks anywhere
// in the view, step ticks, console typing, pack, equipment and offer clicks,
// frame-rate ticks and now and then a drawn frame. After every event the
// record's invariants are checked; any broken one, or any error of the game,
// fails the run with the seed and the event that did it.
//
//   soak <world file> [events] [seed]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "debug/console.h"
#include "items/offer.h"
#include "items/pack.h"
#include "play/hero_step.h"
#include "play/input.h"
#include "render/map_canvas.h"
#include "game/frame.h"
#include "core/game_error.h"
#include "game/load_step.h"
#include "support/record_invariants.h"
#include "support/sprite_fixture.h"

namespace poekhali {
namespace {

// Prints nothing; the console and overlay lines only have to arrive.
class NullPrinter final : public TextPrinter {
public:
    void SetFont(const std::string&, double, bool) override {}
    void SetTextColor(Rgb) override {}
    void SetTextPos(std::int32_t, std::int32_t) override {}
    void Print(std::string_view) override {}
};

using test::BrokenInvariant;

class Soak {
public:
    Soak(const std::string& world, std::uint64_t seed) : rng_(seed) {
        LoadStep(game_, world);
        game_.timeOfDay = [this] { return static_cast<float>(clockMs_ % 86'400'000) / 1000.0f; };
        canvas_.printer = &printer_;
    }

    // One random event; returns its name for the failure report.
    const char* Event() {
        clockMs_ += 10;
        const int kind = Pick(100);
        if (kind < 20) {
            MapKeyDown(game_, kKeyLeft + Pick(4));
            return "arrow key";
        }
        if (kind < 23) {
            MapKeyDown(game_, kKeySpace);
            return "space";
        }
        if (kind < 35) {
            // Anywhere over the view, a little beyond its edges too.
            MapMouseMove(game_, Real(-20, 580), Real(-20, 524));
            return "pointer move";
        }
        if (kind < 42) {
            MapMouseDown(game_, Pick(3) == 0 ? 2 : kLeftButton);
            MapClick(game_);
            return "click on the view";
        }
        if (kind < 67) {
            clockMs_ += 50;
            const bool offerShown = game_.ui.panelVisible[kPanelOffer];
            const std::int32_t work = game_.s.WorkCount;
            HeroStep(game_);
            visited.insert({game_.s.HeroX, game_.s.HeroY});
            if (!offerShown && game_.ui.panelVisible[kPanelOffer]) ++offers;
            worked += game_.s.WorkCount != work;
            return "step tick";
        }
        if (kind < 77) {
            ConsoleKey(game_, ConsoleCharacter());
            return "console character";
        }
        if (kind < 79) {
            const char* command = Pick(2) ? "gm on" : "gm off";
            if (game_.s.ConsoleOn != kTrue) ConsoleKey(game_, kConsoleEnter);
            for (const char* p = command; *p; ++p) ConsoleKey(game_, static_cast<unsigned char>(*p));
            ConsoleKey(game_, kConsoleEnter);
            return "console command";
        }
        if (kind < 82) {
            OpenPack(game_);
            return "pack icon";
        }
        if (kind < 86) {
            if (!game_.ui.panelVisible[kPanelPack]) return "pack slot (hidden)";
            SelectPackSlot(game_, Pick(45));
            return "pack slot";
        }
        if (kind < 89) {
            EquipmentSlotClick(game_, Pick(6));
            return "equipment slot";
        }
        if (kind < 91) {
            if (!game_.ui.panelVisible[kPanelPack]) return "pack button (hidden)";
            PackButtonClick(game_, Pick(4));
            return "pack button";
        }
        if (kind < 95) {
            if (!game_.ui.panelVisible[kPanelOffer]) return "offer button (hidden)";
            const int button = Pick(3) == 0 ? 1 : 0;
            OfferButtonClick(game_, button);
            accepted += button == 0;
            return "offer button";
        }
        if (kind < 97) {
            FrameRateTick(game_);
            return "frame-rate tick";
        }
        DrawFrame(game_, sprites_, canvas_);
        ++frames;
        return "frame";
    }

    const Game& game() const { return game_; }

    // What the run went through, printed and judged at its end.
    std::set<std::pair<std::int32_t, std::int32_t>> visited;
    long long offers = 0, accepted = 0, frames = 0, worked = 0;

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    double Real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }

    char32_t ConsoleCharacter() {
        switch (Pick(6)) {
            case 0: return kConsoleEnter;
            case 1: return kConsoleBackspace;
            case 2: return static_cast<char32_t>(0x410 + Pick(64));  // Cyrillic
            default: return static_cast<char32_t>(32 + Pick(95));    // printable ASCII
        }
    }

    Game game_;
    std::mt19937_64 rng_;
    std::uint64_t clockMs_ = 12ULL * 3600 * 1000;
    SpriteSets sprites_ = test::FixtureSprites();
    MapCanvas canvas_;
    NullPrinter printer_;
};

}  // namespace
}  // namespace poekhali

int main(int argc, char** argv) {
    using namespace poekhali;
    if (argc < 2) {
        std::fprintf(stderr, "usage: soak <world file> [events] [seed]\n");
        return 2;
    }
    const std::string world = argv[1];
    const long long events = argc > 2 ? std::atoll(argv[2]) : 100'000;
    const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20261212;
    std::printf("soak: %s, %lld events, seed %llu\n", world.c_str(), events, static_cast<unsigned long long>(seed));
    const auto start = std::chrono::steady_clock::now();
    long long n = 0;
    const char* last = "load";
    std::unique_ptr<Soak> run;
    try {
        run = std::make_unique<Soak>(world, seed);
        Soak& soak = *run;
        if (const std::string broken = BrokenInvariant(soak.game()); !broken.empty()) {
            std::fprintf(stderr, "soak: after the load step: %s\n", broken.c_str());
            return 1;
        }
        for (n = 1; n <= events; ++n) {
            last = soak.Event();
            if (const std::string broken = BrokenInvariant(soak.game()); !broken.empty()) {
                const GameState& s = soak.game().s;
                std::fprintf(stderr,
                             "soak: seed %llu, event %lld (%s): %s\n  Map %d,%d Hero %d,%d Pixel %d,%d Target %d,%d\n",
                             static_cast<unsigned long long>(seed), n, last, broken.c_str(), s.MapX, s.MapY, s.HeroX,
                             s.HeroY, s.HeroPixelX, s.HeroPixelY, s.TargetX, s.TargetY);
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soak: seed %llu, event %lld (%s): error: %s\n", static_cast<unsigned long long>(seed), n,
                     last, e.what());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soak: %lld events passed in %.1f s; %zu cells stood on, %lld offers, %lld accept clicks, %lld frames\n",
                events, seconds, run->visited.size(), run->offers, run->accepted, run->frames);
    int items = 0;
    for (std::int32_t id : run->game().s.Pack) items += id != -1;
    std::printf("soak: at the end %d items in the pack, WorkCount %d, Experience %.2f, %lld steps that gathered\n",
                items, run->game().s.WorkCount, run->game().s.Experience, run->worked);
    // Invariants that hold because nothing happened prove nothing: a run of
    // this length must have walked, met items, drawn and gathered. (The
    // committed worlds and seed give thousands of cells and frames, a
    // hundred offers and more, and dozens of gathering steps.)
    const long long minimum = events / 1000;
    struct Reached {
        const char* what;
        long long seen;
    } const reached[] = {{"cells stood on", static_cast<long long>(run->visited.size())},
                         {"offers", run->offers},
                         {"frames drawn", run->frames},
                         {"steps that gathered", run->worked}};
    int missing = 0;
    for (const Reached& r : reached)
        if (r.seen < minimum) {
            std::fprintf(stderr, "soak: only %lld %s in %lld events (at least %lld expected)\n", r.seen, r.what, events,
                         minimum);
            ++missing;
        }
    return missing == 0 ? 0 : 1;
}
