#pragma once

#include "Bake.h"
#include "Support.h"

#include <map>

namespace lumbrook::bake {

/// Something costly to make. The key stands for all that the result depends on.
struct Recipe {
    std::string key;
    std::function<std::string()> make;
};

/// Collects what the bake has to produce, then makes only what has changed.
///
/// Results are kept by key in a cache that several checkouts may use at once. The keys of the files in the build
/// folder are remembered beside them, so an unchanged file costs nothing.
class Oven {
public:
    explicit Oven(Folders folders) : _folders(std::move(folders)) {}

    const Folders& folders() const { return _folders; }

    /// The recipe's result, from the cache if it is there. Any thread may call it.
    std::string cook(const Recipe& recipe) const;
    /// Has a recipe that files are made from cooked ahead of them, in parallel with the others.
    void prepare(Recipe ingredient);
    /// Plans a file of the build folder.
    void write(const Path& file, Recipe recipe);
    void write(const Path& file, std::string bytes);

    /// Makes what was planned, and removes what earlier bakes made and this one does not.
    void run();

private:
    struct Output {
        Recipe recipe;
        bool cached;
    };

    void plan(const Path& file, Output output);
    Path cacheFile(const Recipe& recipe) const;
    void cookIngredients() const;
    void writeOutputs() const;
    void forgetUnused() const;

    Folders _folders;
    std::map<std::string, Recipe> _ingredients;
    std::map<Path, Output> _outputs;
};

} // namespace lumbrook::bake
