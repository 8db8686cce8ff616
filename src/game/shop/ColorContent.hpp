#pragma once
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/shop/ColorContainer.hpp"

namespace huck {

// An outfit colour file that cannot be used: the message names the file, the member and the fault.
class ColorContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The two outfit colour lists, indexed by the item index of an outfit slot.
struct OutfitColors {
    std::vector<ColorContainer> colorContainers;          // player garments, both sides' bodies
    std::vector<ColorContainer> opponentColorContainers;  // opponent garments and flag
};

// Reads the outfit colour lists from content data: one object with the members "colorContainers"
// and "opponentColorContainers", each an array of records whose members are the ColorContainer
// fields. Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with components from 0 to 1.
// Every record needs all four members; unknown members are faults (they are typos).
class ColorContent {
public:
    // Records a list must hold at least: one per item of a shop section. Seven or more also let
    // every opponent colour step of 1 to 3 reach a colour other than the two it avoids.
    static constexpr int MIN_RECORDS = 9;
    // Colours a record must hold: one per material of a garment (main colour, trim).
    static constexpr int COLORS_PER_RECORD = 2;

    static OutfitColors LoadFile(const std::filesystem::path& file);
    // `source` names the text in messages (usually the file path).
    static OutfitColors Parse(const nlohmann::ordered_json& doc, const std::string& source);

    // The lists the game ships with, in the content folder `assets`.
    static std::filesystem::path DefaultFile(const std::filesystem::path& assets);
};

}  // namespace huck
