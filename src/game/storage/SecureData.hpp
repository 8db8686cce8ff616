#pragma once
#include <cstdint>

namespace huck {

// The base of every saved record; dataVersion is the first member of each record's JSON text.
struct SecureData {
    std::int32_t dataVersion = 0;

    template <class V>
    void Fields(V& v) {
        v("dataVersion", dataVersion);
    }
};

}  // namespace huck
