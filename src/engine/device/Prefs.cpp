/*
 * Holds preferences in memory as text or integers and stores them as one JSON object. Construction
 * loads the file, changes mark the map dirty, and Flush writes the whole map, through the writer
 * when there is one and directly otherwise. A file that cannot be used is moved aside; as long as
 * that fails, damagedInPlace_ makes Flush refuse, so the old contents are not overwritten.
 */
#include "engine/device/Prefs.hpp"

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/device/AtomicFile.hpp"
#include "engine/device/FileWriter.hpp"
#include "engine/device/Json.hpp"
#include "engine/device/Log.hpp"

namespace engine {
namespace {

constexpr const char* MODULE = "prefs";

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // "a.json" gives ".", "/a.json" gives "/" and "/x/y/a.json" gives "/x/y". Without the middle
    // case a file in the root would get an empty folder name.
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

std::optional<int> AsInt(const Json& value) {
    // Unsigned is tested first because is_number_integer is true for unsigned values too, and a
    // huge one would be misread as signed. 3000000000 is refused as too large for an int, and 1.0
    // because it is a float.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (std::in_range<int>(number)) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (std::in_range<int>(number)) return static_cast<int>(number);
    }
    return std::nullopt;
}

}  // namespace

Prefs::Prefs(std::string filePath, const LocalClock* clock, const FileFaults* faults)
    : filePath_(std::move(filePath)), clock_(clock), faults_(faults) {
    // Load uses the path and the clock, so it has to run after the initialisers.
    Load();
}

void Prefs::Load() {
    std::string error;
    const std::optional<std::string> text = ReadWholeFile(filePath_, &error);
    if (!text) {
        // No text and no error is not damage: the map stays empty and nothing is moved.
        if (!error.empty()) KeepDamagedAside(error);
        return;
    }
    Json root;
    try {
        root = Json::parse(*text);
    } catch (const Json::exception& e) {
        KeepDamagedAside(std::string("not valid JSON: ") + e.what());
        return;
    }
    if (!root.is_object()) {
        KeepDamagedAside(std::string("expected a JSON object, got ") + root.type_name());
        return;
    }
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (const std::optional<int> number = AsInt(value)) {
            values_[key] = *number;
        } else {
            // Members read before the bad one are dropped too, so a file is taken whole or not at
            // all.
            values_.clear();
            KeepDamagedAside("member '" + key + "' is neither text nor a 32-bit integer");
            return;
        }
    }
}

bool Prefs::KeepDamagedAside(const std::string& reason) {
    std::string aside;
    std::string error;
    const LocalDateTime now = clock_ ? clock_->Now() : LocalClock::MachineNow();
    if (MoveAside(filePath_, DamagedSuffix(now), &aside, &error)) {
        Log::Warning(MODULE, filePath_ + " cannot be read (" + reason + "); kept aside as " + aside +
                                 ", starting with empty preferences");
        damagedInPlace_ = false;
        return true;
    }
    Log::Error(MODULE, filePath_ + " cannot be read (" + reason + ") and cannot be kept aside (" + error +
                           "); it will not be overwritten");
    // Flush checks this flag and tries the move again before it writes.
    damagedInPlace_ = true;
    return false;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_ = true;
}

void Prefs::SetInt(const std::string& key, int value) {
    values_[key] = value;
    dirty_ = true;
}

std::string Prefs::GetString(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return "";
    // get_if gives null when the key holds an integer, so a wrong type reads like a missing key.
    // Has tells a missing key from a stored empty text.
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : "";
}

int Prefs::GetInt(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const auto* number = std::get_if<int>(&it->second);
    return number ? *number : 0;
}

bool Prefs::Has(const std::string& key) const { return values_.count(key) != 0; }

void Prefs::DeleteKey(const std::string& key) {
    if (values_.erase(key) != 0) dirty_ = true;
}

bool Prefs::Flush() {
    // A successful retry clears the flag and the save goes on; a failed one leaves both the file
    // and the unsaved changes as they were.
    if (damagedInPlace_ && !KeepDamagedAside("still damaged")) return false;
    Json root = Json::object();
    // visit assigns each value with its own type, so the text "5" stays text and the number 5
    // stays a number when loaded again.
    for (const auto& entry : values_) std::visit([&](const auto& v) { root[entry.first] = v; }, entry.second);
    // With the replace handler, bytes that are not valid UTF-8 become the replacement character;
    // the default handler would throw here.
    std::string bytes = root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    if (writer_) {
        const bool written = writer_->Write(filePath_, std::move(bytes));
        dirty_ = false;  // handed over: the writer keeps failed bytes for its next flush
        return written;
    }
    std::string error;
    if (!EnsureFolder(FolderOf(filePath_), &error) || !ReplaceFile(filePath_, bytes, &error, faults_)) {
        // Said once until a flush works again, not at every change.
        if (failedFlushes_++ == 0) Log::Error(MODULE, "cannot save preferences: " + error);
        // dirty_ is left as it was, so the changes still count as unsaved.
        return false;
    }
    // Three failures in a row give one error line, then one line here naming 3 failed saves, and
    // the count starts over.
    if (failedFlushes_ > 0) Log::Info(MODULE, "preferences saved again after " + std::to_string(failedFlushes_) + " failed saves");
    failedFlushes_ = 0;
    dirty_ = false;
    return true;
}

}  // namespace engine
