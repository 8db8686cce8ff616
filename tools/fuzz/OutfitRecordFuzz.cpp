// One outfit slot file as the game reads it: the strict record reader, then the slot repair. A slot
// that is read comes out whole (1000 entries, item 0 free, a colour index in range) and reads back
// unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/shop/ClothesStorage.hpp"
#include "game/data/ClothingItem.hpp"
#include "game/storage/SettingsUtils.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the slot's kind and the colour list's length.
    const bool playerBody = (data[0] & 1) != 0;
    const int colorCount = data[0] >> 1;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    huck::LoadResult<huck::ClothingItem> read = huck::SettingsUtils::ReadRecord<huck::ClothingItem>(text);
    if (read.status != huck::LoadStatus::Ok) {
        if (read.message.empty()) std::abort();
        return 0;
    }
    huck::ClothingItem item = *read.record;
    huck::ClothesStorage::RepairOutOfBounds(item, playerBody, colorCount);
    if (item.UnlockedItemIndex.size() != static_cast<std::size_t>(huck::ClothingItem::UNLOCKED_ITEM_COUNT) ||
        !item.UnlockedItemIndex[0] || item.ItemIndex < 0 || (colorCount > 0 && item.ItemIndex >= colorCount) ||
        (playerBody && !item.UnlockedState))
        std::abort();
    // A repaired slot needs no further repair.
    huck::ClothingItem twice = item;
    if (!huck::ClothesStorage::RepairOutOfBounds(twice, playerBody, colorCount).empty()) std::abort();

    const std::string written = engine::ToJsonText(item);
    const auto again = huck::SettingsUtils::ReadRecord<huck::ClothingItem>(written);
    if (again.status != huck::LoadStatus::Ok || engine::ToJsonText(*again.record) != written) std::abort();
    return 0;
}
