// Prints the save that fuzzing starts from: small, but with every kind of record in it.

#include "core/save/SaveFormat.h"

#include <iostream>

int main() {
    ff::SaveRecord record = ff::MakeEmptySaveRecord();
    const auto addEntries = [](auto& value) {
        if constexpr (requires { value.resize(2); })
            value.resize(2);
    };
    for (ff::SavedValue& value : record)
        std::visit(addEntries, value);
    std::cout << ff::EncodeSave(record);
}
