/*
 * Loads the game's content from the assets folder and, when that raises no error, creates the
 * playable scene in one build. BuildGameScene has LoadContent fill a Content and gather messages;
 * if there are any, they are logged and handed out, and the call ends with the scene untouched.
 * Otherwise the build callback adds the components, gives them the loaded content and links the
 * managers through GameData. The templates, camera and screens follow, and the round controller
 * closes the sequence.
 */
#include "game/scene/GameScene.hpp"

#include <optional>

#include "engine/anim/AnimationLibrary.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/Log.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/services/Services.hpp"
#include "game/ads/AdsManager.hpp"
#include "game/camera/CameraContent.hpp"
#include "game/camera/CameraRig.hpp"
#include "game/camera/GameCamera.hpp"
#include "game/championship/ChampionshipContent.hpp"
#include "game/championship/ChampionshipManager.hpp"
#include "game/championship/MoneyEarnSplash.hpp"
#include "game/core/CheatManager.hpp"
#include "game/core/GameCore.hpp"
#include "game/core/GameInput.hpp"
#include "game/core/GameUI.hpp"
#include "game/core/ThrowTuning.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/ColorsManager.hpp"
#include "game/playfield/ColorThemeContent.hpp"
#include "game/playfield/LineManager.hpp"
#include "game/playfield/PlayfieldLibrary.hpp"
#include "game/playfield/PrefabSpawner.hpp"
#include "game/playfield/SlowMotionManager.hpp"
#include "game/playfield/ThrowPrefabs.hpp"
#include "game/scene/ScreenBuilder.hpp"
#include "game/settings/AudioManager.hpp"
#include "game/settings/HapticManager.hpp"
#include "game/settings/SoundContent.hpp"
#include "game/shop/ClothColorManager.hpp"
#include "game/shop/ColorContent.hpp"
#include "game/shop/ShopContent.hpp"
#include "game/shop/ItemPictures.hpp"
#include "game/shop/ScoreFlagColors.hpp"
#include "game/shop/UnlockShopSectionsManager.hpp"

namespace huck {

namespace {

constexpr const char* MODULE = "scene";
constexpr const char* SCREENS_FILE = "/ui/screens.json";

// Everything the scene is made from, read and checked before anything is created.
struct Content {
    // Optional because these are empty until loaded. The build dereferences them without a test,
    // so a loader that returns none must also report an error.
    std::optional<PlayfieldLibrary> playfield;
    std::optional<CameraContent> camera;
    std::optional<ThrowTuning> tuning;
    std::optional<ColorThemeContent> themes;
    std::vector<Championship> championships;
    OutfitColors outfitColors;
    engine::AnimationLibrary screens;
    std::optional<SoundContent> sounds;
    ShopContent shop;
};

// Goes on after a failure, so one run can report the faults of several files. Some loaders append
// to the error list themselves, while others throw and have their message added here. The limits
// passed to them come from a default GameData, as no component exists yet.
bool LoadContent(const std::string& assets, const GameData& defaults, Content& content,
                 std::vector<std::string>& errors) {
    content.playfield = PlayfieldLibrary::Load(assets, defaults.finalIndex + 1, errors);
    content.camera = LoadCameraContent(assets + "/camera", defaults.FeverQualityResultIndex, errors);
    content.themes = ColorThemeContent::Load(assets, errors);
    content.tuning = ThrowTuning::Load(ThrowTuning::DefaultPath(assets), errors);
    content.sounds = SoundContent::Load(assets, errors);
    // Only this loader's own error type becomes a message; another exception leaves the function.
    try {
        content.championships = ChampionshipContent::LoadList(ChampionshipContent::DefaultListFile(assets),
                                                              static_cast<int>(defaults.DotsStack.size()));
    } catch (const ChampionshipContentError& e) {
        errors.emplace_back(e.what());
    }
    try {
        content.shop = ShopContent::LoadFile(ShopContent::DefaultFile(assets));
    } catch (const ShopContentError& e) {
        errors.emplace_back(e.what());
    }
    try {
        content.outfitColors = ColorContent::LoadFile(ColorContent::DefaultFile(assets));
    } catch (const ColorContentError& e) {
        errors.emplace_back(e.what());
    }
    std::string error;
    const std::string screensFile = assets + SCREENS_FILE;
    // The controllers are looked up only after the file has loaded. Otherwise one unreadable file
    // would also be reported as a missing controller for each required name.
    if (!content.screens.LoadFile(screensFile, error)) {
        errors.push_back(error);
    } else {
        for (const std::string& name : ScreenBuilder::RequiredControllers())
            if (!content.screens.FindController(name))
                errors.push_back(screensFile + ": controllers: no controller named \"" + name + "\"");
    }
    // The list alone decides the result, so it must be empty on entry.
    return errors.empty();
}

}  // namespace

// Works on a copy of the kit and gives that copy new materials, which leaves the caller's kit as
// it was. Painting the playfield's own materials instead would recolour the players on the field.
ItemPictures::Source ItemPictureSource(const FigureKit& kit, const std::vector<ColorContainer>& colors) {
    // The figure of the pictures wears materials of its own, painted picture by picture.
    auto pictureKit = std::make_shared<FigureKit>(kit);
    auto materials = std::make_shared<PlayfieldMaterials>();
    materials->player = PlayfieldMaterials::CreateTeam(kit.content, false);
    pictureKit->materials = materials;
    ItemPictures::Source source;
    source.figure = MakeStickmanTemplate(pictureKit, false);
    // The materials the figure's kit was given, handed over so that whoever paints the pictures
    // can reach them.
    source.materials = materials->player;
    source.colors = colors;
    return source;
}

void AddSun(engine::Scene& scene) {
    engine::GameObject& sun = scene.CreateGameObject("Sun");
    sun.transform().SetEulerAngles({52.0f, -35.0f, 0.0f});
    sun.AddComponent<engine::Light>().intensity = 1.05f;
    // The sky belongs to the scene's render settings and not to the sun object, so removing that
    // object would leave it in place.
    scene.GetSystem<engine::RenderSystem>().settings.skybox =
        engine::SkyMaterial::Create({0.33f, 0.62f, 0.96f, 1.0f}, {0.82f, 0.92f, 1.0f, 1.0f});
}

bool BuildGameScene(engine::Scene& scene, const std::string& assetsDirectory,
                    std::vector<std::string>* errors) {
    // The empty braces make an empty ScreensBuilder, which selects the standard screens in the
    // full overload.
    return BuildGameScene(scene, assetsDirectory, errors, {});
}

bool BuildGameScene(engine::Scene& scene, const std::string& assetsDirectory, std::vector<std::string>* errorsOut,
                    const ScreensBuilder& screens) {
    std::vector<std::string> errors;
    Content content;
    // Done before the build starts, so a failed load creates no objects.
    if (!LoadContent(assetsDirectory, GameData{}, content, errors)) {
        for (const std::string& e : errors) engine::Log::Error(MODULE, e);
        // Appended, so messages the caller already holds are kept.
        if (errorsOut) errorsOut->insert(errorsOut->end(), errors.begin(), errors.end());
        return false;
    }

    // The callback captures the local content by reference, so whatever must outlast this function
    // has to be copied or shared out of it.
    scene.Build([&] {
        AddSun(scene);
        engine::GameObject& game = scene.CreateGameObject("Game");
        GameData& data = game.AddComponent<GameData>();
        // Built without a parent, so the aim line stands apart from the "Game" object that holds
        // the managers.
        auto& lines = ThrowPrefabs::BuildAimLine(scene);
        auto& slowMotion = game.AddComponent<SlowMotionManager>();
        auto& audio = game.AddComponent<AudioManager>();
        content.sounds->ApplyTo(audio);
        auto& cheats = game.AddComponent<CheatManager>();
        auto& spawner = game.AddComponent<PrefabSpawner>();
        auto& colors = game.AddComponent<ColorsManager>();
        auto& championships = game.AddComponent<ChampionshipManager>();
        auto& clothColors = game.AddComponent<ClothColorManager>();
        game.AddComponent<ScoreFlagColors>();
        auto& sections = game.AddComponent<UnlockShopSectionsManager>();
        auto& ads = game.AddComponent<AdsManager>();
        game.AddComponent<HapticManager>();
        GameInput& input = game.AddComponent<GameInput>();
        GameUI& ui = game.AddComponent<GameUI>();

        // Content and links are set inside the build, so they are in place before the scene wakes
        // the components. GameData, for one, loads the saved progress on waking.
        championships.championshipsList = content.championships;
        content.themes->ApplyTo(colors);
        colors.BindMaterials(*content.playfield->materials);
        sections.needGamesToWinToOpen = content.shop.needGamesToWinToOpen;
        clothColors.colorContainers = content.outfitColors.colorContainers;
        clothColors.opponentColorContainers = content.outfitColors.opponentColorContainers;
        // Binds the playfield's own team materials, in contrast to the separate set that
        // ItemPictureSource makes for the pictures.
        clothColors.BindMaterials(content.playfield->materials->player, content.playfield->materials->opponent);
        clothColors.itemPictures = std::make_shared<ItemPictures>(
            ItemPictureSource(*content.playfield->figures, content.outfitColors.colorContainers));
        // A second call and not a shared source: each call makes its own figure kit and materials,
        // so painting the preview leaves the item pictures alone, and the reverse.
        clothColors.previewSource = std::make_shared<const ItemPictures::Source>(
            ItemPictureSource(*content.playfield->figures, content.outfitColors.colorContainers));
        // These three exist already and are tuned at once. The disc is tuned through its template
        // below, as new ones are made from it.
        content.tuning->Apply(slowMotion);
        content.tuning->Apply(input);
        content.tuning->Apply(lines);
        // GameData receives plain addresses of components that the scene owns.
        data.lineManager = &lines;
        data.slowMotionManager = &slowMotion;
        data.audioManager = &audio;
        data.cheatManager = &cheats;
        data.prefabSpawner = &spawner;
        data.colorsManager = &colors;
        data.championshipManager = &championships;
        data.clothColorManager = &clothColors;
        data.unlockShopSectionsManager = &sections;
        data.adsManager = &ads;
        content.playfield->Apply(data);
        // The callback keeps its own copy of the tuning, because it runs for each new disc and the
        // loaded content is gone once this function returns.
        data.FrisbeePrefab =
            ThrowPrefabs::FrisbeeTemplate([tuning = *content.tuning](Frisbee& disc) { tuning.Apply(disc); });
        data.perfectWordPrefab = ThrowPrefabs::PerfectWordTemplate();
        data.moneySplashPrefab = MoneyEarnSplash::SplashTemplate();
        data.particleParent = &scene.CreateGameObject("Particles");

        CameraRig::CreateGameCamera(scene, *content.camera);
        // A builder passed in replaces the standard screens entirely. It gets the game object, the
        // UI and the input, but not the loaded screen or shop content.
        if (screens)
            screens(game, ui, input);
        else
            ScreenBuilder::Build(scene, ui, input, content.screens, content.shop);

        // The round controller comes last, so the partners it calls on its first frame have started.
        game.AddComponent<GameCore>();
    });
    return true;
}

}  // namespace huck
