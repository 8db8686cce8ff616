// The saved progress record as the game reads it at start: the strict record reader, then the
// repair of values out of bounds. A record that is read must come out within the bounds the rules
// count on, and must write out and read back unchanged.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/data/GameData.hpp"
#include "game/data/UserData.hpp"
#include "game/storage/SettingsUtils.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    huck::LoadResult<huck::UserData> read = huck::SettingsUtils::ReadRecord<huck::UserData>(text);
    if (read.status != huck::LoadStatus::Ok) {
        if (read.message.empty()) std::abort();  // a damaged record always says why
        return 0;
    }
    huck::UserData record = *read.record;
    static huck::GameData hub;  // only its tuning (the points table) is used
    hub.RepairOutOfBounds(record);
    for (const int counter : {record.level, record.gameNumber, record.tournamentNumber, record.attempt,
                              record.money, record.colorIndex, record.currentLeagueIndex,
                              record.currentChampionshipIndex, record.playerScore, record.opponentScore})
        if (counter < 0 || counter > huck::UserData::MAX_COUNT) std::abort();
    if (record.level < 1 || record.currentLeaguePos < 0 ||
        record.currentLeaguePos >= static_cast<int>(hub.DotsStack.size()))
        std::abort();
    if (!(record.sectionUnlockProgress >= 0.0f && record.sectionUnlockProgress <= 1.0f)) std::abort();
    // Raising a counter at its bound never overflows.
    if (huck::UserData::Raised(record.level) > huck::UserData::MAX_COUNT) std::abort();

    record.dataVersion = 4;
    const std::string written = engine::ToJsonText(record);
    const huck::LoadResult<huck::UserData> again = huck::SettingsUtils::ReadRecord<huck::UserData>(written);
    if (again.status != huck::LoadStatus::Ok || engine::ToJsonText(*again.record) != written) std::abort();
    return 0;
}
