// How the cloud save writes each kind of value as text, and reads it back. What doesn't parse reads as 0.
#pragma once

#include "core/state/SavedRecords.h"

#include <string>
#include <string_view>

namespace ff::cloud {

std::string Encode(int value);
/// Seven significant digits.
std::string Encode(float value);
/// "True" or "False".
std::string Encode(bool value);
/// Each element is followed by "_".
std::string Encode(const List<int>& list);
std::string Encode(const List<float>& list);
std::string Encode(const List<bool>& list);
/// Each field of a record is followed by ",", and each record by "_".
std::string Encode(const List<ShelfInventoryData>& shelves);
std::string Encode(const List<QuestToDoData>& targets);
/// Here "_" stands only between the records.
std::string Encode(const List<SaleCardData>& cards);

/// The empty text leaves a number as it is.
void Decode(std::string_view text, int& value);
void Decode(std::string_view text, float& value);
/// Sets a flag but never clears it.
void Decode(std::string_view text, bool& value);
/// A list is replaced whole, also by an empty one.
void Decode(std::string_view text, List<int>& list);
void Decode(std::string_view text, List<float>& list);
void Decode(std::string_view text, List<bool>& list);
void Decode(std::string_view text, List<ShelfInventoryData>& shelves);
void Decode(std::string_view text, List<QuestToDoData>& targets);
void Decode(std::string_view text, List<SaleCardData>& cards);

} // namespace ff::cloud
