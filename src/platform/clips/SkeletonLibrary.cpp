#include "platform/clips/SkeletonLibrary.h"

#include "platform/data/Value.h"

namespace lumbrook {

void SkeletonLibrary::registerRecords(const Value& records) {
    const auto add = [this](const Value& record) {
        if (_skeletons.insert(record["name"].toText()).second)
            for (const Value& armature : record["armature"].items())
                _armatures.insert(armature["name"].toText());
    };
    for (const Value& record : records.items())
        add(record);
    for (const auto& [key, record] : records.members())
        add(record);
}

bool SkeletonLibrary::hasArmature(std::string_view name) const {
    return _armatures.contains(name);
}

} // namespace lumbrook
