#pragma once

#include "Oven.h"
#include "platform/data/Value.h"

#include <mutex>

namespace lumbrook::bake {

/// The Fluent Emoji set. Its 100 MB file is read only when an illustration is not in the cache.
///
/// Sprites take illustrations as pixels: each is made of many filters, whose cost grows with the sprite around them.
class Illustrations {
public:
    explicit Illustrations(const Oven& oven);

    const std::string& version() const { return _version; }
    /// A square PNG. Rejects an unknown name. Any thread may call it.
    std::string png(const std::string& name, int pixels);

private:
    std::string svgBody(const std::string& name);

    const Oven& _oven;
    Path _folder;
    std::string _version;
    std::once_flag _loaded;
    std::string _file;
};

} // namespace lumbrook::bake
