#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <numeric>

namespace lumbrook::drive {

namespace {

using std::chrono::steady_clock;

double millisSince(steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(steady_clock::now() - start).count();
}

Value summary(std::vector<double> millis) {
    std::ranges::sort(millis);
    const auto at = [&](double share) {
        return std::round(millis[std::lround(share * static_cast<double>(millis.size() - 1))] * 1000) / 1000;
    };
    return Value::object({{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}});
}

const Command PICTURE("picture", [](Driver& driver, Arguments& arguments) {
    const std::string file = arguments.word();
    const Renderer& renderer = driver.draw();
    renderer.readPixels().savePng(file);
    return Value::object({{"file", file}, {"drawCalls", renderer.drawCalls()}});
});

// The rows of the window, at its top and at its foot, where nothing covers the stage's own colour: a backdrop that
// falls short of a tall or a wide screen.
const StateKey BARE("bare", [](Driver& driver) {
    const Bitmap frame = driver.draw().readPixels();
    const std::uint32_t ground = 0xff000000U | driver.stage().color;
    const auto isBare = [&](int y) {
        for (int x = 0; x < frame.size.width; ++x)
            if (frame.pixelAt(x, y) != ground)
                return false;
        return true;
    };
    int rows = 0;
    for (int y = 0; y < frame.size.height && isBare(y); ++y)
        ++rows;
    for (int y = frame.size.height - 1; y >= rows && isBare(y); --y)
        ++rows;
    return Value(rows);
});

// `bench FRAMES undrawn` only steps the game, to show how fast it runs when nothing is drawn.
const Command BENCH("bench", [](Driver& driver, Arguments& arguments) {
    const std::size_t frames = arguments.count();
    if (frames == 0)
        fail("a benchmark needs at least one frame");
    const std::string manner = arguments.remaining() > 0 ? arguments.word() : "drawn";
    if (manner != "drawn" && manner != "undrawn")
        fail("a benchmark is \"drawn\" or \"undrawn\"");
    const bool isDrawn = manner == "drawn";
    // A player's window has been drawing all along, so what is on the stage now is already uploaded.
    if (isDrawn)
        driver.draw().finish();

    std::vector<double> updateMillis;
    std::vector<double> frameMillis;
    int drawCalls = 0;
    driver.aroundStep = [&](const std::function<void()>& step) {
        const auto start = steady_clock::now();
        step();
        updateMillis.push_back(millisSince(start));
        if (!isDrawn)
            return;
        const Renderer& renderer = driver.draw();
        renderer.finish();
        frameMillis.push_back(millisSince(start));
        drawCalls = std::max(drawCalls, renderer.drawCalls());
    };
    while (updateMillis.size() < frames) {
        for (const auto& [name, activity] : BenchActivity::all())
            activity(driver);
        driver.step();
    }
    driver.aroundStep = nullptr;

    const double updateSeconds = std::accumulate(updateMillis.begin(), updateMillis.end(), 0.0) / 1000;
    Value result =
        Value::object({{"frames", updateMillis.size()},
                       {"updateMs", summary(updateMillis)},
                       {"updatesPerSecond", std::lround(static_cast<double>(updateMillis.size()) / updateSeconds)}});
    if (isDrawn) {
        result.set("frameMs", summary(frameMillis));
        result.set("drawCalls", drawCalls);
    }
    return result;
});

} // namespace

} // namespace lumbrook::drive
