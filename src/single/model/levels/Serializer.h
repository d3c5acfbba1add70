#pragma once

#include "single/model/vos/LevelVO.h"

/// Decodes the level records of the game data: `[number, mode, stars, settings, rows]`.
namespace lumbrook::Serializer {

/// One entry of the game data's "LEVELS", read by position.
using LevelRecord = Value;

/// Why a record cannot be played at all; nothing when it can.
std::optional<std::string> findFault(const LevelRecord& record);
/// Decodes a record without a fault. Its rows stay text, and its colours are only those that it names.
LevelVO deserializeLevel(const LevelRecord& record);
LevelVO::Layout deserializeLayout(const std::vector<std::string>& rows);
/// A slot as a row writes it: every code but "-" and "O" gets the plain bubble's mark, which some objects are told
/// apart by (a lone "C" is a crystal ball, and "CH" a bee).
SlotVO slotOf(std::string_view code);
/// The entries of a comma-separated setting, blank ones as nothing. An empty text has one blank entry.
std::vector<std::optional<int>> splitNumbers(std::string_view text);

} // namespace lumbrook::Serializer
