#pragma once

#include "core/ui/Screen.h"

namespace lumbrook {

/// The camp and its houses.
class CampScreen : public Screen { // UNBUILT
};

} // namespace lumbrook
