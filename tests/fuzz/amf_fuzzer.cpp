// Feeds the AMF 3 reader. What it accepts must survive being written and read again.

#include <cstdint>
#include <cstdlib>

#include "storage/amf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantorels::storage;
    const auto value = readAmf({reinterpret_cast<const char*>(data), size});
    if (!value) return 0;

    // Bytes are compared, since a NaN equals nothing. A value made large by references may not fit when written out.
    const std::string written = writeAmf(*value);
    const auto again = readAmf(written);
    if (again ? writeAmf(*again) != written : written.size() < 10'000) std::abort();
    return 0;
}
