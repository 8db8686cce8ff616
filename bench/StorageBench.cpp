// What saving the player's progress costs the main thread, against writing the same bytes directly
// to the device (write, flush, rename: what a save cost the frame when it was done in place) in
// the same run.
//
// BM_PersistedChange/in_place:0: one persisted property set, as the game runs it (the record's
// bytes handed to the writer thread, which writes them behind the frame). /in_place:1: the same
// with the writer of a build without threads, which writes each save at once.
// BM_SaveUserClothes/in_place:0 and 1: one full outfit save (fourteen files).
// Counters: "us" per operation on the calling thread, "bare_us" for the same files written with
// write + fsync + rename, "x_bare" the ratio.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/device/AtomicFile.hpp"
#include "engine/device/FileWriter.hpp"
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

Files ReadRecords(const engine::Services& services, const std::vector<std::string>& keys) {
    Files files;
    for (const std::string& key : keys)
        files.emplace_back(key, engine::ReadWholeFile(huck::SettingsUtils::FilePath(services, key)).value_or(""));
    return files;
}

// The baseline: each file written whole to a temporary name, flushed to the device and renamed
// over its target.
void WriteBare(const engine::Services& services, const Files& files) {
    const std::string folder = huck::SettingsUtils::FolderPath(services);
    for (const auto& [name, bytes] : files) {
        const std::string target = folder + "/bare-" + name + ".json";
        const std::string temp = target + ".tmp";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) continue;
        const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        const bool flushed = ::fsync(fd) == 0;
        ::close(fd);
        if (written && flushed) std::rename(temp.c_str(), target.c_str());
    }
}

double BareMicros(const engine::Services& services, const Files& files) {
    constexpr int ROUNDS = 100;
    WriteBare(services, files);
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < ROUNDS; ++i) WriteBare(services, files);
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / ROUNDS;
}

huck::GameData& MakeGameData(engine::Services& services, engine::Scene& scene) {
    services.Attach(scene);
    huck::GameData* data = nullptr;
    scene.Build([&] { data = &scene.CreateGameObject("Game").AddComponent<huck::GameData>(); });
    return *data;
}

engine::FileWriter::Mode ModeOf(const benchmark::State& state) {
    return state.range(0) == 0 ? engine::FileWriter::Mode::Thread : engine::FileWriter::Mode::InPlace;
}

template <class Op>
void Measure(benchmark::State& state, const engine::Services& services, Op op, const Files& sameBytes) {
    const double bare = BareMicros(services, sameBytes);
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) op();
    const auto t1 = std::chrono::steady_clock::now();
    const double us =
        std::chrono::duration<double, std::micro>(t1 - t0).count() / static_cast<double>(state.iterations());
    state.counters["us"] = us;
    state.counters["bare_us"] = bare;
    state.counters["x_bare"] = us / bare;
}

void BM_PersistedChange(benchmark::State& state) {
    BenchFolder folder;
    engine::FileWriter writer(ModeOf(state));
    folder.services().SetFileWriter(&writer);
    engine::Scene scene;
    huck::GameData& data = MakeGameData(folder.services(), scene);
    int money = 0;
    data.SetMoney(++money);
    writer.Wait();
    Measure(
        state, folder.services(), [&] { data.SetMoney(++money); }, ReadRecords(folder.services(), {huck::UserData::USER_DATA_KEY}));
    writer.Wait();
}

void BM_SaveUserClothes(benchmark::State& state) {
    BenchFolder folder;
    engine::FileWriter writer(ModeOf(state));
    folder.services().SetFileWriter(&writer);
    engine::Scene scene;
    huck::GameData& data = MakeGameData(folder.services(), scene);
    data.SaveUserClothes();
    writer.Wait();
    std::vector<std::string> keys = {data.userClothesKey, data.opponentClothesKey};
    for (const std::string* slot : {&data.userBody, &data.userShorts, &data.userTShirt, &data.userBoots,
                                    &data.userCap, &data.userGloves, &data.opBody, &data.opShorts,
                                    &data.opTShirt, &data.opBoots, &data.opCap, &data.opGloves})
        keys.push_back(*slot);
    Measure(
        state, folder.services(), [&] { data.SaveUserClothes(); }, ReadRecords(folder.services(), keys));
    writer.Wait();
}

}  // namespace

BENCHMARK(BM_PersistedChange)->ArgName("in_place")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveUserClothes)->ArgName("in_place")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
