#pragma once

#include "core/ui/Screen.h"

namespace lumbrook {

/// The story of the woodland.
class StoryScreen : public Screen { // UNBUILT
};

} // namespace lumbrook
