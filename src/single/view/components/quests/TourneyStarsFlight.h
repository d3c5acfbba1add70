#pragma once

namespace lumbrook {

class MapScreen;

/// Flies stars from a level's button on the map to the tournament's button, and shows their number there. Nothing
/// flies when the map shows neither.
void flyTourneyStars(MapScreen& map, int stars, int levelNo);

} // namespace lumbrook
