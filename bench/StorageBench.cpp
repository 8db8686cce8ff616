// Cost of saving the player's progress, against writing the same bytes with a plain write + rename
// (no flush to the device) in the same run.
//
// BM_PersistedChange: one persisted property set (the progress record and its last good copy, each
// written to a temporary file, flushed, renamed over the old one, folder flushed).
// BM_SaveUserClothes: one full outfit save (the "uBody" check, fourteen files and twelve last good
// copies). Counters: "us" per operation, "plain_us" for the same files written plainly, "x_plain"
// the ratio.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/services/Services.hpp"
#include "engine/device/Log.hpp"
#include "game/data/GameData.hpp"
#include "game/data/RecordStore.hpp"
#include "game/storage/SettingsUtils.hpp"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;  // name, bytes

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "huck-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) root_ = pattern;
        engine::Services::Settings settings;
        settings.dataFolder = root_;
        services_.emplace(std::move(settings));
        engine::Log::SetStderr(false);
    }
    ~BenchFolder() {
        engine::Log::SetStderr(true);
        services_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    engine::Services& services() { return *services_; }

private:
    std::string root_;
    std::optional<engine::Services> services_;
};

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Files ReadRecords(const engine::Services& services, const std::vector<std::string>& keys) {
    Files files;
    for (const std::string& key : keys)
        files.emplace_back(key, Read(huck::SettingsUtils::FilePath(services, key)));
    return files;
}

// The baseline: each file written whole to a temporary name and renamed over its target.
void WritePlain(const engine::Services& services, const Files& files) {
    const std::string folder = huck::SettingsUtils::FolderPath(services);
    for (const auto& [name, bytes] : files) {
        const std::string target = folder + "/plain-" + name + ".json";
        const std::string temp = target + ".tmp";
        std::FILE* out = std::fopen(temp.c_str(), "wb");
        if (!out) continue;
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
        std::rename(temp.c_str(), target.c_str());
    }
}

double PlainMicros(const engine::Services& services, const Files& files) {
    constexpr int ROUNDS = 200;
    WritePlain(services, files);
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < ROUNDS; ++i) WritePlain(services, files);
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / ROUNDS;
}

huck::GameData& MakeGameData(engine::Services& services, engine::Scene& scene) {
    services.Attach(scene);
    huck::GameData* data = nullptr;
    scene.Build([&] { data = &scene.CreateGameObject("Game").AddComponent<huck::GameData>(); });
    return *data;
}

template <class Op>
void Measure(benchmark::State& state, const engine::Services& services, Op op, const Files& sameBytes) {
    const double plain = PlainMicros(services, sameBytes);
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) op();
    const auto t1 = std::chrono::steady_clock::now();
    const double us =
        std::chrono::duration<double, std::micro>(t1 - t0).count() / static_cast<double>(state.iterations());
    state.counters["us"] = us;
    state.counters["plain_us"] = plain;
    state.counters["x_plain"] = us / plain;
}

void BM_PersistedChange(benchmark::State& state) {
    BenchFolder folder;
    engine::Scene scene;
    huck::GameData& data = MakeGameData(folder.services(), scene);
    int money = 0;
    data.SetMoney(++money);
    const std::string key = huck::UserData::USER_DATA_KEY;
    Measure(
        state, folder.services(), [&] { data.SetMoney(++money); },
        ReadRecords(folder.services(), {key, huck::RecordStore::BackupKey(key)}));
}

void BM_SaveUserClothes(benchmark::State& state) {
    BenchFolder folder;
    engine::Scene scene;
    huck::GameData& data = MakeGameData(folder.services(), scene);
    data.SaveUserClothes();
    std::vector<std::string> keys = {data.userClothesKey, data.opponentClothesKey};
    for (const std::string* slot : {&data.userBody, &data.userShorts, &data.userTShirt, &data.userBoots,
                                    &data.userCap, &data.userGloves, &data.opBody, &data.opShorts,
                                    &data.opTShirt, &data.opBoots, &data.opCap, &data.opGloves}) {
        keys.push_back(*slot);
        keys.push_back(huck::RecordStore::BackupKey(*slot));
    }
    Measure(
        state, folder.services(), [&] { data.SaveUserClothes(); }, ReadRecords(folder.services(), keys));
}

}  // namespace

BENCHMARK(BM_PersistedChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveUserClothes)->Unit(benchmark::kMicrosecond);
