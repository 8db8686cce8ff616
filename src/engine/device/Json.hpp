#pragma once
// JSON text of plain records.
//
// A record lists its fields once, in declaration order, base fields first:
//
//     struct UserData : SecureData {
//         int level = 1;
//         std::vector<int> items;
//         template <class V> void Fields(V& v) {
//             SecureData::Fields(v);
//             v("level", level);
//             v("items", items);
//         }
//     };
//
// Field types: bool, integers, enums (as their integer), float, double, std::string, glm::vec2/3/4
// (as {"x":..,"y":..,"z":..,"w":..}), nested records, and std::vector of any of these.
//
// Writing: members in the order Fields names them. A float is written in the shortest form that
// reads back to the same bits (1.0000001f as 1.0000001). Text that is not valid UTF-8 is written with
// U+FFFD in place of the bad bytes.
//
// Reading, as a tolerant record reader does: a missing member keeps the field's current value and
// unknown members are ignored; a member of the wrong type (an integer field also refuses fractions
// and values out of its range), a top level that is not an object, or text that is not JSON is an
// error naming the member, and the record is then left as it was.
//
// Saved records are read more strictly (ParseRecordText, AbsentMembers): text that names a member
// twice is refused (a reader would silently take one of the two), and the caller finds out which of
// the record's members the file lacks, since a record the game wrote itself has all of them.
//
// Non-finite numbers: JSON cannot hold NaN or infinity, so a non-finite float or double is written as
// null, and null read into a float or double field gives a quiet NaN. A saved record therefore always
// reads back (a damaged-looking file is never made by the writer itself), an infinity comes back as
// NaN, and null in any other field is a type error.
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/device/NumberText.hpp"

namespace engine {

using Json = nlohmann::ordered_json;

namespace json_detail {

struct NameLister {
    std::vector<std::string>& names;
    template <class F>
    void operator()(const char* name, F&) {
        names.emplace_back(name);
    }
};

struct FieldProbe {
    template <class F>
    void operator()(const char*, F&) {}
};

template <class T>
concept Record = std::is_class_v<T> && requires(T& record, FieldProbe& probe) {
    record.Fields(probe);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct GlmVec : std::false_type {};
template <glm::length_t L, glm::qualifier Q>
struct GlmVec<glm::vec<L, float, Q>> : std::true_type {
    static constexpr int SIZE = L;
};

template <class>
inline constexpr bool UNSUPPORTED = false;

inline constexpr const char* AXES[] = {"x", "y", "z", "w"};

// The double nearest to the float's shortest decimal form when that reads back to the same float,
// else the float's exact value (which always does).
inline double FloatForJson(float value) {
    const std::optional<double> shortest = ParseNumber(ShortestText(value));
    if (shortest && static_cast<float>(*shortest) == value) return *shortest;
    return static_cast<double>(value);
}

template <class T>
Json WriteValue(const T& value);

class Writer {
public:
    explicit Writer(Json& object) : object_(object) {}
    template <class F>
    void operator()(const char* name, const F& field) {
        assert(!object_.contains(name) && "a record's Fields names a member twice");
        object_[name] = WriteValue(field);
    }

private:
    Json& object_;
};

template <class T>
Json WriteValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return WriteValue(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            return Json(static_cast<std::int64_t>(value));
        else
            return Json(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return std::isfinite(value) ? Json(FloatForJson(value)) : Json(nullptr);
    } else if constexpr (std::is_same_v<T, double>) {
        return std::isfinite(value) ? Json(value) : Json(nullptr);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (std::size_t i = 0; i < value.size(); ++i)
            array.push_back(WriteValue<typename T::value_type>(value[i]));
        return array;
    } else if constexpr (GlmVec<T>::value) {
        Json object = Json::object();
        for (int i = 0; i < GlmVec<T>::SIZE; ++i) object[AXES[i]] = WriteValue(value[i]);
        return object;
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        Writer writer(object);
        // Fields only hands out references; the writer never changes them.
        const_cast<T&>(value).Fields(writer);
        return object;
    } else {
        static_assert(UNSUPPORTED<T>, "field type not supported by the JSON record writer");
    }
}

inline std::string Member(const std::string& where) {
    return where.empty() ? "top level" : "member '" + where + "'";
}

inline bool Fail(std::string& error, const std::string& where, const char* expected, const Json& got) {
    error = Member(where) + ": expected " + expected + ", got " + got.type_name();
    return false;
}

template <class T>
bool ReadValue(const Json& json, T& out, const std::string& where, std::string& error);

class Reader {
public:
    Reader(const Json& object, const std::string& where, std::string& error)
        : object_(object), where_(where), error_(error) {}
    template <class F>
    void operator()(const char* name, F& field) {
        if (!error_.empty()) return;
        const auto it = object_.find(name);
        if (it == object_.end()) return;
        ReadValue(*it, field, where_.empty() ? std::string(name) : where_ + "." + name, error_);
    }

private:
    const Json& object_;
    const std::string& where_;
    std::string& error_;
};

template <class T>
bool ReadInteger(const Json& json, T& out, const std::string& where, std::string& error) {
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (!std::in_range<T>(number)) {
            error = Member(where) + ": " + std::to_string(number) + " is out of range";
            return false;
        }
        out = static_cast<T>(number);
        return true;
    }
    if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        if (!std::in_range<T>(number)) {
            error = Member(where) + ": " + std::to_string(number) + " is out of range";
            return false;
        }
        out = static_cast<T>(number);
        return true;
    }
    return Fail(error, where, "an integer", json);
}

template <class T>
bool ReadValue(const Json& json, T& out, const std::string& where, std::string& error) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return Fail(error, where, "true or false", json);
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!ReadInteger(json, number, where, error)) return false;
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(json, out, where, error);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (json.is_null()) {
            out = std::numeric_limits<T>::quiet_NaN();
            return true;
        }
        if (!json.is_number()) return Fail(error, where, "a number", json);
        // IEEE conversion: beyond the largest float (after rounding) gives infinity.
        const T number = static_cast<T>(json.get<double>());
        if (std::isinf(number)) {
            error = Member(where) + ": " + json.dump() + " is out of range";
            return false;
        }
        out = number;
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return Fail(error, where, "text", json);
        out = json.get<std::string>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return Fail(error, where, "an array", json);
        T items;
        items.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            if (!ReadValue(json[i], item, where + "[" + std::to_string(i) + "]", error)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (GlmVec<T>::value) {
        if (!json.is_object()) return Fail(error, where, "an object with x, y...", json);
        for (int i = 0; i < GlmVec<T>::SIZE; ++i) {
            const auto it = json.find(AXES[i]);
            if (it != json.end() && !ReadValue(*it, out[i], where + "." + AXES[i], error)) return false;
        }
        return true;
    } else if constexpr (Record<T>) {
        if (!json.is_object()) return Fail(error, where, "an object", json);
        Reader reader(json, where, error);
        out.Fields(reader);
        return error.empty();
    } else {
        static_assert(UNSUPPORTED<T>, "field type not supported by the JSON record reader");
    }
}

}  // namespace json_detail

template <class T>
Json ToJson(const T& record) {
    static_assert(json_detail::Record<T>, "ToJson needs a record with Fields");
    return json_detail::WriteValue(record);
}

template <class T>
std::string ToJsonText(const T& record, bool pretty = false) {
    return ToJson(record).dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

template <class T>
bool FromJson(const Json& json, T& record, std::string* error) {
    static_assert(json_detail::Record<T>, "FromJson needs a record with Fields");
    std::string message;
    T copy = record;
    if (!json.is_object()) {
        json_detail::Fail(message, "", "a JSON object", json);
    } else {
        json_detail::ReadValue(json, copy, "", message);
    }
    if (error) *error = message;
    if (!message.empty()) return false;
    record = std::move(copy);
    return true;
}

template <class T>
bool FromJsonText(std::string_view text, T& record, std::string* error) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& e) {
        if (error) *error = std::string("not valid JSON: ") + e.what();
        return false;
    }
    return FromJson(json, record, error);
}

// Parses JSON text, refusing an object that names the same member twice (the message names it).
inline bool ParseRecordText(std::string_view text, Json& out, std::string* error) {
    std::vector<std::set<std::string>> open;  // member names seen so far, per object being parsed
    std::string twice;
    const Json::parser_callback_t callback = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            open.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            if (!open.empty()) open.pop_back();
        } else if (event == Json::parse_event_t::key && !open.empty() && parsed.is_string()) {
            const auto& name = parsed.get_ref<const std::string&>();
            if (!open.back().insert(name).second && twice.empty()) twice = name;
        }
        return true;
    };
    try {
        out = Json::parse(text, callback);
    } catch (const Json::exception& e) {
        if (error) *error = std::string("not valid JSON: ") + e.what();
        return false;
    }
    if (!twice.empty()) {
        if (error) *error = "member '" + twice + "' is given twice";
        return false;
    }
    return true;
}

// The record's top-level members (as Fields names them) that the object does not hold.
template <class T>
std::vector<std::string> AbsentMembers(const Json& object) {
    static_assert(json_detail::Record<T>, "AbsentMembers needs a record with Fields");
    std::vector<std::string> names;
    json_detail::NameLister lister{names};
    T probe{};
    probe.Fields(lister);
    std::vector<std::string> absent;
    for (const std::string& name : names)
        if (!object.is_object() || !object.contains(name)) absent.push_back(name);
    return absent;
}

}  // namespace engine
