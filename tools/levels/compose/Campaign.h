#pragma once

#include "Support.h"

namespace lumbrook::levels {

/// The files of composed levels, by name, that fill the gaps between the hand-made levels of a folder. `workshop` holds
/// the shapes and the list of retakes.
std::map<std::string, std::string> composeCampaign(const bake::Path& workshop, const bake::Path& levelsFolder);

/// Notes in the workshop that these levels are to be composed differently from now on.
void retake(const bake::Path& workshop, const std::vector<int>& numbers);

} // namespace lumbrook::levels
