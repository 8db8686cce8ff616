// A number too large for any C++ type is a content error like any other: the loaders name the file
// and go on, they do not let the JSON reader's range error escape.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/anim/AnimationLibrary.hpp"
#include "game/championship/ChampionshipContent.hpp"
#include "game/playfield/ContentJson.hpp"
#include "game/shop/ColorContent.hpp"

namespace {

TEST(ContentNumbers, ANumberBeyondTheRangeOfADoubleIsReportedAsBadJson) {
    const std::string huge = R"({"clips": [{"name": "A", "length": 6E1666}]})";
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "huck-huge-number.json";
    std::ofstream(file) << huge;

    // Each loader's error text, or "accepted".
    const std::function<std::string()> loaders[] = {
        [&] {
            engine::AnimationLibrary library;
            std::string error;
            return library.LoadJson(huge, "figure.json", error) ? std::string("accepted") : error;
        },
        [&] {
            nlohmann::json out;
            std::string error;
            return huck::ReadJsonFile(file.string(), out, error) ? std::string("accepted") : error;
        },
        [&] {
            try {
                huck::ColorContent::LoadFile(file);
            } catch (const huck::ColorContentError& e) {
                return std::string(e.what());
            }
            return std::string("accepted");
        },
        [&] {
            try {
                huck::ChampionshipContent::LoadFile(file, 3);
            } catch (const huck::ChampionshipContentError& e) {
                return std::string(e.what());
            }
            return std::string("accepted");
        },
    };
    for (const auto& load : loaders) {
        const std::string error = load();
        EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
    }
    std::filesystem::remove(file);
}

}  // namespace
