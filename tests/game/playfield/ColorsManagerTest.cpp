// The environment colour themes: the shipped content, the cycle through the themes, and what a
// theme does (and does not) repaint through the shared materials of a built stadium.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSystem.hpp"
#include "game/playfield/ColorThemeContent.hpp"
#include "game/playfield/ColorsManager.hpp"
#include "game/playfield/EnvironmentBuilder.hpp"
#include "game/playfield/FigureContent.hpp"
#include "game/playfield/PlayfieldFixture.hpp"

using namespace huck;
using huck_test::PlayfieldTest;
using huck_test::ShippedPlayfield;

namespace {

const ColorThemeContent& ShippedThemes() {
    // Loaded once and shared by the tests. Load errors are reported in whichever test asks first;
    // after a failed load, later callers get only the exception below.
    static const std::optional<ColorThemeContent> themes = [] {
        std::vector<std::string> errors;
        auto t = ColorThemeContent::Load(HUCK_ASSETS_DIR, errors);
        for (const auto& e : errors) ADD_FAILURE() << e;
        return t;
    }();
    if (!themes) throw std::runtime_error("the shipped colour themes do not load");
    return *themes;
}

// A stadium built with materials of its own (the shipped library's stay untouched) and a colours
// manager bound to them.
class ColorsManagerTest : public PlayfieldTest {
protected:
    // The order matters: the stadium is built from `materials`, and the manager is then bound to
    // the same set. Repainting a material therefore changes the surfaces of this stadium.
    void SetUp() override {
        PlayfieldTest::SetUp();
        materials = PlayfieldMaterials::Create(*ShippedPlayfield().environmentContent, FigureContent{});
        stadium =
            &scene().Instantiate(MakeEnvironmentTemplate(ShippedPlayfield().environmentContent, materials),
                                 glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        scene().Build([&] { manager = &scene().CreateGameObject("Colors").AddComponent<ColorsManager>(); });
        ShippedThemes().ApplyTo(*manager);
        manager->BindMaterials(*materials);
    }

    // Finds a surface by the identity of its shared material and returns the colour it is drawn
    // with, so the tests see what reaches the stadium and not just what the manager stored. An
    // unknown name fails the test but lets it go on.
    glm::vec4 Drawn(const std::string& materialName) const {
        for (engine::MeshRenderer* r : stadium->GetComponentsInChildren<engine::MeshRenderer>(true))
            if (r->sharedMaterial == materials->Environment(materialName)) return r->drawnColor();
        ADD_FAILURE() << "no surface painted with " << materialName;
        return glm::vec4(0.0f);
    }
    // A borrowed pointer to the sky in use, good for comparing identity with the manager's own sky
    // boxes.
    engine::SkyMaterial* Sky() { return scene().GetSystem<engine::RenderSystem>().settings.skybox.get(); }

    std::shared_ptr<PlayfieldMaterials> materials;
    engine::GameObject* stadium = nullptr;
    ColorsManager* manager = nullptr;
};

}  // namespace

TEST_F(ColorsManagerTest, TheShippedThemesStartWhereTheStadiumStartsAndDifferFromEachOther) {
    const auto& themes = ShippedThemes().themes;
    ASSERT_GE(themes.size(), 4u);
    EXPECT_EQ(manager->ThemeCount(), static_cast<int>(themes.size()));
    for (const std::string& name : EnvironmentMaterialNames())
        EXPECT_EQ(themes[0].environment.at(name), ShippedPlayfield().environmentContent->colors.at(name))
            << name;
    // Only neighbours are compared, so themes 0 and 2, say, may share a colour.
    for (std::size_t i = 1; i < themes.size(); ++i) {
        EXPECT_NE(themes[i].environment.at("field"), themes[i - 1].environment.at("field")) << themes[i].name;
        EXPECT_NE(themes[i].skyTop, themes[i - 1].skyTop) << themes[i].name;
    }
}

TEST_F(ColorsManagerTest, TheSavedIndexPicksItsThemeModuloTheirCount) {
    const int count = manager->ThemeCount();
    // With four themes these are the indices 0, 1, 3, 4, 6 and 13, which pick the themes 0, 1, 3,
    // 0, 2 and 1.
    for (int colorIndex : {0, 1, count - 1, count, count + 2, 3 * count + 1}) {
        data->SetColorIndex(colorIndex);
        manager->UpdateColors();
        const int theme = colorIndex % count;
        EXPECT_EQ(manager->CurrentColorIndex(), theme);
        // Each entry pairs a material name with a pointer to the manager's list of colours for it,
        // so a surface added to that table is checked here without a change to the test.
        for (const ColorsManager::PaintedList& list : ColorsManager::MainColorLists())
            EXPECT_EQ(Drawn(list.materialName), (manager->*list.colors)[theme])
                << colorIndex << " " << list.materialName;
        EXPECT_EQ(Sky(), manager->skyBoxes[theme].get()) << colorIndex;
        // The next colour wraps round too: after the last theme comes the first.
        EXPECT_EQ(manager->GetNextPlatformColor(), manager->fieldColors[(theme + 1) % count]);
    }
    // With three themes index 5 is the third.
    for (const ColorsManager::PaintedList& list : ColorsManager::MainColorLists())
        (manager->*list.colors).resize(3);
    // All the lists are cut to the same length, because a list shorter than the theme count would
    // be reported and skipped instead of painted.
    manager->stickmanColors.resize(3);
    manager->skyBoxes.resize(3);
    data->SetColorIndex(5);
    // The index is already right before UpdateColors, so it follows the saved value and not the
    // last repaint.
    EXPECT_EQ(manager->CurrentColorIndex(), 2);
    manager->UpdateColors();
    EXPECT_EQ(Drawn("field"), manager->fieldColors[2]);
}

TEST_F(ColorsManagerTest, AThemePaintsTheDiscAndTrailButNotTheFigures) {
    auto disk1 = engine::Material::Create(), disk2 = engine::Material::Create(),
         trail = engine::Material::Create();
    // The disc and trail materials do not belong to the stadium, so the test hands in its own.
    manager->disk1Material = disk1;
    manager->disk2Material = disk2;
    manager->trailMaterial = trail;
    const glm::vec4 player = materials->player.body->color, opponent = materials->opponent.body->color;
    for (int theme = 0; theme < 2; ++theme) {
        // Applied twice because a theme must set colours, not blend them: multiplying into the
        // present colour would drift on the second pass.
        for (int twice = 0; twice < 2; ++twice) manager->SetColorsTo(theme);
        EXPECT_EQ(disk1->color, manager->disk1Colors[theme]);
        // The trail has no colours of its own; it takes those of the first disc, through its tint
        // property.
        EXPECT_EQ(trail->GetColor("_TintColor"), manager->disk1Colors[theme]);
        EXPECT_EQ(disk2->color, manager->disk2Colors[theme]);
        EXPECT_EQ(disk2->mainTexture(), manager->disk2Texture[theme]);
        EXPECT_EQ(Drawn("stripes"), manager->stripesColors[theme]);
        EXPECT_EQ(materials->player.body->color, player);
        EXPECT_EQ(materials->opponent.body->color, opponent);
    }
}

TEST_F(ColorsManagerTest, ListsThatBreakTheThemeCountAreReportedAndLeftAlone) {
    huck_test::LogCapture log;
    manager->SetColorsTo(0);
    // One entry is left, so theme 1 lies past the end of this list alone. The field keeps its
    // theme 0 colour while the ground moves on to theme 1.
    manager->fieldColors.resize(1);
    manager->SetColorsTo(1);
    EXPECT_TRUE(log.Contains("themes: fieldColors has no entry for theme 1"));
    EXPECT_EQ(Drawn("field"), manager->fieldColors[0]);
    EXPECT_EQ(Drawn("ground"), manager->groundColors[1]);
    // With this list empty there is no theme to choose, so even theme 0 paints nothing and the
    // ground stays as theme 1 left it.
    manager->stickmanColors.clear();
    manager->SetColorsTo(0);
    EXPECT_TRUE(log.Contains("no colour themes"));
    EXPECT_EQ(Drawn("ground"), manager->groundColors[1]);
}

TEST(ColorThemeContent, ABadFileNamesTheFileTheMemberAndTheProblem) {
    // The shipped file is the starting point, so each case differs from valid content in one
    // respect only.
    nlohmann::json good =
        nlohmann::json::parse(huck_test::ReadText(std::string(HUCK_ASSETS_DIR) + "/themes/themes.json"));
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        const char* message;
    };
    // 1e300 is a valid double but fits no integer type, so it has to be refused before it is
    // converted.
    const Case cases[] = {
        {"no themes", [](nlohmann::json& j) { j["themes"] = nlohmann::json::array(); },
         "themes: at least one theme"},
        {"missing colour", [](nlohmann::json& j) { j["themes"][1].erase("zabor"); },
         "themes[1].zabor: missing"},
        {"colour out of range",
         [](nlohmann::json& j) {
             j["themes"][0]["field"] = {0.2, 1.5, 0.1};
         },
         "themes[0].field: colour components must lie from 0 to 1"},
        {"stripes", [](nlohmann::json& j) { j["themes"][2]["disk2Texture"]["stripes"] = 0; },
         "themes[2].disk2Texture.stripes: a whole number"},
        {"stripes beyond any integer", [](nlohmann::json& j) { j["themes"][2]["disk2Texture"]["stripes"] = 1e300; },
         "themes[2].disk2Texture.stripes: a whole number"},
        {"unknown member",
         [](nlohmann::json& j) {
             // The misspelling is intended. The proper `field` is still present, so the unknown
             // name is the only thing to report.
             j["themes"][3]["feild"] = {0, 1, 0};
         },
         "themes[3].feild: is not a member"},
        {"not an object", [](nlohmann::json& j) { j = nlohmann::json::array(); },
         "a JSON object is expected"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one spoiled member does not carry over into the
        // next.
        nlohmann::json j = good;
        c.spoil(j);
        std::vector<std::string> errors;
        EXPECT_FALSE(ColorThemeContent::Parse(j, ColorThemeContent::FILE, errors)) << c.what;
        ASSERT_FALSE(errors.empty()) << c.what;
        EXPECT_NE(errors[0].find("themes/themes.json"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    }
    std::vector<std::string> errors;
    // A folder that does not exist gives an empty result and a single error, not an exception.
    EXPECT_FALSE(ColorThemeContent::Load("/nonexistent", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("themes.json"), std::string::npos) << errors[0];
}
