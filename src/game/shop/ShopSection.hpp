#pragma once
#include <array>

namespace huck {

// The outfit sections, in shop order and in the order they open. The value is also the position of
// the player's slot in the section manager's list.
enum class ShopSection : int { Body = 0, Shorts = 1, TShirt = 2, Boots = 3, Cap = 4, Gloves = 5 };

inline constexpr int SHOP_SECTION_COUNT = 6;

inline constexpr std::array<ShopSection, SHOP_SECTION_COUNT> ALL_SHOP_SECTIONS = {
    ShopSection::Body,  ShopSection::Shorts, ShopSection::TShirt,
    ShopSection::Boots, ShopSection::Cap,    ShopSection::Gloves};

}  // namespace huck
