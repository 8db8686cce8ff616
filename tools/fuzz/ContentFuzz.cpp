// One content loader (picked when this file is built, by HUCK_FUZZ_LOADER_<name>) on any text. A
// loader either accepts the text or refuses it with a message; it never crashes, hangs or throws
// anything but its own error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationLibrary.hpp"
#include "game/camera/CameraContent.hpp"
#include "game/championship/ChampionshipContent.hpp"
#include "game/playfield/ColorThemeContent.hpp"
#include "game/playfield/EnvironmentContent.hpp"
#include "game/playfield/FigureContent.hpp"
#include "game/playfield/LevelContent.hpp"
#include "game/core/ThrowTuning.hpp"
#include "game/shop/ColorContent.hpp"

namespace {

constexpr const char* SOURCE = "fuzz.json";
constexpr int ZONES_PER_LEVEL = 10;
constexpr int GAMES_PER_LEAGUE = 4;

// Loaders that report their problems in a list: a refusal always says why.
template <class Parse>
void Listed(const nlohmann::json& json, Parse parse) {
    std::vector<std::string> errors;
    const bool accepted = parse(json, errors);
    if (!accepted && errors.empty()) std::abort();
}

// Loaders that throw their own error type: the message is not empty.
template <class Error, class Parse>
void Throwing(Parse parse) {
    try {
        parse();
    } catch (const Error& e) {
        if (std::string_view(e.what()).empty()) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
#if defined(HUCK_FUZZ_LOADER_animations)
    engine::AnimationLibrary library;
    std::string error;
    if (!library.LoadJson(text, SOURCE, error) && error.empty()) std::abort();
#else
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(text, nullptr, false);
    if (ordered.is_discarded()) return 0;
    [[maybe_unused]] const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
#if defined(HUCK_FUZZ_LOADER_championship)
    Throwing<huck::ChampionshipContentError>(
        [&] { (void)huck::ChampionshipContent::Parse(ordered, SOURCE, GAMES_PER_LEAGUE); });
#elif defined(HUCK_FUZZ_LOADER_outfit_colors)
    Throwing<huck::ColorContentError>([&] { (void)huck::ColorContent::Parse(ordered, SOURCE); });
#elif defined(HUCK_FUZZ_LOADER_themes)
    Listed(json, [](const auto& j, auto& e) { return huck::ColorThemeContent::Parse(j, SOURCE, e).has_value(); });
#elif defined(HUCK_FUZZ_LOADER_level)
    Listed(json, [](const auto& j, auto& e) {
        return huck::ParseLevelContent(j, SOURCE, ZONES_PER_LEVEL, e).has_value();
    });
#elif defined(HUCK_FUZZ_LOADER_level_list)
    Listed(json, [](const auto& j, auto& e) { return huck::ParseLevelList(j, SOURCE, e).has_value(); });
#elif defined(HUCK_FUZZ_LOADER_environment)
    Listed(json, [](const auto& j, auto& e) { return huck::ParseEnvironmentContent(j, SOURCE, e).has_value(); });
#elif defined(HUCK_FUZZ_LOADER_figure)
    Listed(json, [](const auto& j, auto& e) { return huck::ParseFigureContent(j, SOURCE, e).has_value(); });
#elif defined(HUCK_FUZZ_LOADER_tuning)
    Listed(json, [](const auto& j, auto& e) { return huck::ThrowTuning::Parse(j, SOURCE, e).has_value(); });
#elif defined(HUCK_FUZZ_LOADER_camera_profile)
    Listed(json, [](const auto& j, auto& e) { return huck::ParseCameraProfile(j, SOURCE, e).has_value(); });
#else
#error "build with one HUCK_FUZZ_LOADER_<name> defined"
#endif
#endif
    return 0;
}
