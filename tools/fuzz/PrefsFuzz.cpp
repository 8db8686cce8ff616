// The preference store reading any file: it never stops the game, keeps an unreadable file aside,
// and what it holds afterwards flushes and reads back the same.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/device/Log.hpp"
#include "engine/device/Prefs.hpp"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        // In memory where there is a RAM disk: every input is written, read and flushed.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "huck-fuzz-prefs-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        engine::Log::SetStderr(false);
        return std::filesystem::path(pattern);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path folder = Folder();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
    const std::string path = (folder / "prefs.json").string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::Prefs prefs(path);
    for (const char* key : {"round_time", "game_timer", "time_last_interstitial", ""}) {
        (void)prefs.GetString(key);
        (void)prefs.GetInt(key);
    }
    prefs.SetInt("fuzz_int", 7);
    if (!prefs.Flush()) std::abort();
    engine::Prefs again(path);
    if (again.GetInt("fuzz_int") != 7) std::abort();
    for (const char* key : {"round_time", "game_timer", "time_last_interstitial"})
        if (again.GetString(key) != prefs.GetString(key) || again.GetInt(key) != prefs.GetInt(key)) std::abort();
    return 0;
}
