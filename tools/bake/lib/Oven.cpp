/*
 * Planning only fills two maps; run() then does the work in a fixed order: missing ingredients,
 * changed files, old cache entries. A stamp joins a recipe's key to a file's path, and baked.txt
 * in the build folder holds the stamps of the last bake. Comparing them with the plan tells which
 * files to write, keep or remove.
 */
#include "Oven.h"

#include <chrono>
#include <cstdio>
#include <mutex>

namespace lumbrook::bake {

namespace fs = std::filesystem;

namespace {

/// Raise it when the same recipe starts to give another result.
constexpr std::string_view CACHE_GENERATION = "1";
constexpr auto CACHE_LIFETIME = std::chrono::days(14);
constexpr std::size_t PROGRESS_LINES = 10;

// Prints at every multiple of count / 10 + 10 and at the end: 95 items give a step of 19 and five
// lines, 5 items a single line. An item that throws is not counted.
void withProgress(std::string_view doing, std::size_t count, const std::function<void(std::size_t)>& work) {
    std::mutex mutex;
    std::size_t done = 0;
    inParallel(count, [&](std::size_t index) {
        work(index);
        const std::lock_guard lock(mutex);
        if (++done == count || done % (count / PROGRESS_LINES + PROGRESS_LINES) == 0) {
            fmt::print("[{}/{}] {}\n", done, count, doing);
            std::fflush(stdout);
        }
    });
}

/// Marks a cache entry as used, if it exists.
bool touch(const Path& file) {
    std::error_code missing;
    fs::last_write_time(file, fs::file_time_type::clock::now(), missing);
    return !missing;
}

// writeOutputs() cuts a stamp at its first blank to get the path back, so a key must not hold a
// blank; a path may.
std::string stampOf(const Path& file, const Recipe& recipe) {
    return fmt::format("{}-{} {}", CACHE_GENERATION, recipe.key, file.string());
}

} // namespace

Path Oven::cacheFile(const Recipe& recipe) const {
    return _folders.cache / fmt::format("{}-{}", CACHE_GENERATION, recipe.key);
}

std::string Oven::cook(const Recipe& recipe) const {
    const Path file = cacheFile(recipe);
    // An empty entry is what a power cut leaves behind.
    if (touch(file) && !fs::is_empty(file))
        return readFile(file);
    std::string result = recipe.make();
    putFile(file, result);
    return result;
}

// The first recipe with a key stays, and a later one with the same key is dropped.
void Oven::prepare(Recipe ingredient) {
    _ingredients.emplace(ingredient.key, ingredient);
}

void Oven::write(const Path& file, Recipe recipe) {
    plan(file, {std::move(recipe), true});
}

// Bytes at hand gain nothing from the cache, but their fingerprint still gives a stamp that
// changes with them.
void Oven::write(const Path& file, std::string bytes) {
    plan(file, {{fingerprint(bytes), [bytes] { return bytes; }}, false});
}

void Oven::plan(const Path& file, Output output) {
    if (!_outputs.emplace(file, std::move(output)).second)
        reject("{} is made twice", file.string());
}

void Oven::run() {
    cookIngredients();
    writeOutputs();
    forgetUnused();
}

void Oven::cookIngredients() const {
    // Touching renews the ingredients that are already there, so forgetUnused() spares them even
    // when no file needs them in this bake.
    std::vector<const Recipe*> missing;
    for (const auto& [key, recipe] : _ingredients)
        if (!touch(cacheFile(recipe)))
            missing.push_back(&recipe);
    withProgress("Rendering sprites and sounds", missing.size(), [&](std::size_t index) { cook(*missing[index]); });
}

void Oven::writeOutputs() const {
    const Path stampFile = _folders.build / "baked.txt";
    const std::vector<std::string> lines = split(fs::exists(stampFile) ? readFile(stampFile) : "", "\n");
    const std::set<std::string> previous(lines.begin(), lines.end());

    std::string kept;
    std::string written;
    std::vector<Path> stale;
    for (const auto& [file, output] : _outputs) {
        const std::string stamp = stampOf(file, output.recipe);
        const bool fresh = previous.contains(stamp) && fs::exists(_folders.build / file);
        (fresh ? kept : written) += stamp + '\n';
        if (!fresh)
            stale.push_back(file);
    }
    for (const std::string& stamp : previous)
        if (const Path file = stamp.substr(stamp.find(' ') + 1); !_outputs.contains(file))
            fs::remove(_folders.build / file);

    // A bake that is cut short must not leave an old stamp on a new file.
    putFile(stampFile, kept);
    withProgress("Writing the package", stale.size(), [&](std::size_t index) {
        const Output& output = _outputs.at(stale[index]);
        putFile(_folders.build / stale[index], output.cached ? cook(output.recipe) : output.recipe.make());
    });
    // Reached only when no write failed; otherwise baked.txt lists just the kept files, and the
    // next bake makes the stale ones again.
    putFile(stampFile, kept + written);
}

void Oven::forgetUnused() const {
    const auto oldest = fs::file_time_type::clock::now() - CACHE_LIFETIME;
    std::error_code gone; // Another bake may be tidying up too.
    // A missing folder gives an empty loop. For an entry that has vanished, the time comes back as
    // the earliest possible, so the error must be checked after it.
    for (const auto& entry : fs::directory_iterator(_folders.cache, gone))
        if (entry.last_write_time(gone) < oldest && !gone)
            fs::remove(entry, gone);
}

} // namespace lumbrook::bake
