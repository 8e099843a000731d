// A text, list or compound value of a save as base-64 text, to be sent somewhere.
#pragma once

#include "core/save/SaveFormat.h"
#include "platform/data/Base64.h"
#include "platform/data/DataError.h"

#include <optional>

namespace ff {

class CNetworkData {
public:
    template <class T>
    static std::string SerializeNetworkData(const T& objects) {
        return ToBase64(EncodeSavedValue(objects));
    }

    /// Nothing unless the text holds a `T`.
    template <class T>
    static std::optional<T> DeserializeNetworkData(std::string_view data) {
        try {
            SavedValue value = T();
            DecodeSavedValue(FromBase64(data), value);
            return std::get<T>(std::move(value));
        } catch (const DataError&) {
            return std::nullopt;
        }
    }
};

} // namespace ff
