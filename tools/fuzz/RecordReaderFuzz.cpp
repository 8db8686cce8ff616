// The JSON record reader on any text, with a record holding every field type it supports. Whatever
// it reads must write out and read back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Json.hpp"

namespace {

enum class Kind : std::int16_t { A = 1, B = 2 };

struct Inner {
    int count = 0;
    std::string name;
    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("name", name);
    }
};

struct Everything {
    int dataVersion = 0;
    bool flag = false;
    std::int8_t small = 0;
    std::uint16_t unsignedShort = 0;
    long long big = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string text;
    Kind kind = Kind::A;
    glm::vec3 point{0.0f};
    std::vector<bool> bits;
    std::vector<int> numbers;
    std::vector<Inner> inners;
    Inner inner;
    template <class V>
    void Fields(V& v) {
        v("dataVersion", dataVersion);
        v("flag", flag);
        v("small", small);
        v("unsignedShort", unsignedShort);
        v("big", big);
        v("ratio", ratio);
        v("precise", precise);
        v("text", text);
        v("kind", kind);
        v("point", point);
        v("bits", bits);
        v("numbers", numbers);
        v("inners", inners);
        v("inner", inner);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Json json;
    std::string error;
    if (!engine::ParseRecordText(text, json, &error)) return 0;
    (void)engine::AbsentMembers<Everything>(json);
    Everything record;
    if (!engine::FromJson(json, record, &error)) return 0;

    // What was read writes out as valid JSON that reads back to the same text.
    const std::string written = engine::ToJsonText(record);
    engine::Json again;
    Everything reread;
    if (!engine::ParseRecordText(written, again, &error) || !engine::FromJson(again, reread, &error) ||
        !engine::AbsentMembers<Everything>(again).empty() || engine::ToJsonText(reread) != written)
        std::abort();
    return 0;
}
