// Feeds the save reader arbitrary bytes. It must refuse them or read them, and what it reads must survive being
// written.

#include "core/save/SaveFormat.h"
#include "platform/data/DataError.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ff::SaveRecord record;
    try {
        record = ff::DecodeSave({reinterpret_cast<const char*>(data), size});
    } catch (const ff::DataError&) {
        return 0;
    }
    const std::string written = ff::EncodeSave(record);
    if (ff::EncodeSave(ff::DecodeSave(written)) != written)
        std::abort();
    return 0;
}
