// Writes offscreen screenshots of the game's screens, each from the built game scene driven to it
// through the same calls and touches the game uses, so the screens can be looked at without playing.
//
//   huck_screen_shots [--out DIR] [--width W] [--height H] [--assets-dir DIR]
//
// Files in DIR (default screenshots/screens, 1080 x 1920): start.png (a match level's start screen),
// aim_fever.png (an aim with the fever gauge half full), level_passed.png, game_over.png (the revive
// offer), settings.png (the settings bar open), match_point.png (a point of a match with the score
// flags and the announcement), championship.png (the congratulation after level 10), point_won.png,
// point_lost.png, match_lost.png (the bar crossed out), match_won.png (after the bar's run),
// match_won_money.png (the money pop), league_won.png, final_point.png (a final at 4:4), road_first.png,
// road_last.png (the road to the world cup in the first and the last championship before it),
// world_cup.png, reward.png, reward_after.png (the bar after a video), reward_opened.png (a section
// opened by the video), outfits_match.png (a match point with both teams dressed), shop.png, shop_<section>.png
// (each section open), shop_mixed.png (the preview figure in a mixed outfit, turned further),
// no_internet.png (the hint after a revive asked for offline) and video.png (the rewarded video
// overlay after the revive was pressed).
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/championship/EndScreenGameStateUpdater.hpp"
#include "game/core/GameCore.hpp"
#include "game/core/GameUI.hpp"
#include "game/data/ClothingState.hpp"
#include "game/data/GameData.hpp"
#include "game/scene/GameScene.hpp"
#include "game/settings/SettingsUI.hpp"
#include "game/storage/SettingsUtils.hpp"
#include "game/ui/GameOverUI.hpp"
#include "game/ui/LevelPassedUI.hpp"
#include "game/ui/OnboardingUI.hpp"
#include "game/data/ClothingState.hpp"
#include "game/shop/ShopSlots.hpp"
#include "game/shop/UI_ShopScreen.hpp"
#include "game/shop/UI_ShopSectionButton.hpp"
#include "game/shop/UI_UnlockRandomShopButton.hpp"
#include "game/ui/RewardScreenUI.hpp"
#include "ShotOptions.hpp"

namespace {

// One run of the game scene from a saved record.
class Run {
public:
    Run(engine::Services& context, const std::string& assets, const std::function<void(huck::UserData&)>& edit)
        : services(context) {
        std::filesystem::remove_all(services.dataFolder());
        huck::UserData record;
        edit(record);
        record.dataVersion = huck::GameData::USER_DATA_VERSION;
        huck::SettingsUtils::Save(services, huck::UserData::USER_DATA_KEY, record);
        services.Attach(scene);
        scene.SetScreenSize(1080, 1920);
        ok = huck::BuildGameScene(scene, assets);
        data = scene.FindObjectOfType<huck::GameData>();
        core = scene.FindObjectOfType<huck::GameCore>();
        ui = scene.FindObjectOfType<huck::GameUI>();
        runner.emplace(scene, 5);
        if (ok) runner->Step();
    }

    void Seconds(double s) { runner->StepSeconds(s); }
    // The player's first touch hides the how-to hint; the shots that end a round skip the throws.
    void HintSeen() { ui->onboardingUI->DeactivateTab(); }
    // Past a match level's start screen, as the play button does; the entrance has folded away.
    void Play() {
        core->PlayButtonPressed();
        Seconds(3.0);
        HintSeen();
    }
    void TapAt(glm::vec2 at) {
        scene.input().QueuePointerDown(at);
        runner->Step();
        scene.input().QueuePointerUp(at);
        runner->Step();
    }
    void Tap(const engine::GameObject* control) {
        if (!control || !control->activeInHierarchy()) {
            std::cerr << "a control to press is not shown\n";
            ok = false;
            return;
        }
        TapAt(control->GetComponent<engine::RectTransform>()->pixelRect().center());
    }

    engine::Services& services;
    engine::Scene scene;
    bool ok = false;
    huck::GameData* data = nullptr;
    huck::GameCore* core = nullptr;
    huck::GameUI* ui = nullptr;
    std::optional<engine::HeadlessRunner> runner;
};

engine::GameObject* Named(engine::GameObject& root, const std::string& name) {
    for (engine::Button* b : root.GetComponentsInChildren<engine::Button>(true))
        if (b->gameObject().name == name) return &b->gameObject();
    return nullptr;
}

void Level(huck::UserData& u, int level) { u.level = level; }

// A point of a match: the level, the game's place in its league and the score before the point.
void Match(huck::UserData& u, int level, int position, int player, int opponent) {
    u.level = level;
    u.currentLeaguePos = position;
    u.playerScore = player;
    u.opponentScore = opponent;
    u.playerTeamName = "Night Owls";
    u.opponentTeamName = "Sockeye";
}

// The start screen of a match level at a championship and league.
void Road(huck::UserData& u, int championship, int league) {
    u.level = 14;
    u.currentChampionshipIndex = championship;
    u.currentLeagueIndex = league;
    u.currentLeaguePos = 1;
    u.playerTeamName = "Night Owls";
    u.money = 340;
}

// A player some way into the outfits: every section open, a few items won in each, one worn.
void Dressed(huck::UserData& u) {
    u.level = 12;
    u.money = 1250;
}
void DressOutfit(Run& r) {
    const auto outfit = r.data->UserClothingState();
    for (const huck::ShopSection s : huck::ALL_SHOP_SECTIONS) {
        const auto& slot = huck::SlotOf(*outfit, s);
        slot->UnlockedState = true;
        const int k = static_cast<int>(s);
        for (const int i : {2 + k % 3, 4, 7 - k % 2}) slot->UnlockedItemIndex[static_cast<std::size_t>(i)] = true;
        slot->ItemIndex = 4;
    }
    r.data->SaveUserClothes();
}
// A mixed outfit: each garment in a colour of its own, every one worn.
void MixedOutfit(Run& r) {
    const auto outfit = r.data->UserClothingState();
    const int worn[] = {0, 1, 3, 8, 6, 9};  // by section: body, shorts, T-shirt, boots, cap, gloves
    for (const huck::ShopSection s : huck::ALL_SHOP_SECTIONS) {
        const auto& slot = huck::SlotOf(*outfit, s);
        const int item = worn[static_cast<int>(s)];
        slot->UnlockedState = true;
        slot->UnlockedItemIndex[static_cast<std::size_t>(item)] = true;
        slot->ItemIndex = item;
    }
    r.data->SaveUserClothes();
}
// The shop opened on `section`, through its tab.
void ShopOn(Run& r, huck::ShopSection section, bool dressed = true) {
    r.Seconds(1.0);
    if (dressed) DressOutfit(r);
    r.ui->ActivateShopScreenUI();
    r.Seconds(0.3);
    if (section != huck::ShopSection::Body)
        r.Tap(&r.ui->shopScreeUI->sectionButtons[static_cast<std::size_t>(section)]->gameObject());
    r.Seconds(0.8);
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<huck_tools::ShotOptions> options =
        huck_tools::ParseShotOptions(argc, argv, "screenshots/screens");
    if (!options) return 2;
    const std::string& out = options->out;
    const int width = options->width, height = options->height;
    std::filesystem::create_directories(out);
    // The game saves progress: keep it in a scratch folder next to the pictures.
    const huck_tools::ScratchDataFolder scratch(out + "/.data");

    struct Shot {
        std::string name;
        std::function<void(huck::UserData&)> record;
        std::function<void(Run&)> drive;
    };
    const std::vector<Shot> shots = {
        {"start",
         [](huck::UserData& u) {
             u.level = 13;
             u.playerTeamName = "Night Owls";
             u.money = 340;
             u.currentLeaguePos = 1;
         },
         [](Run& r) { r.Seconds(2.5); }},
        {"aim_fever", [](huck::UserData& u) { Level(u, 2); },
         [](Run& r) {
             r.Seconds(1.5);
             r.scene.input().QueuePointerDown({540.0f, 620.0f});
             r.runner->Step();
             for (int i = 1; i <= 12; ++i) {
                 r.scene.input().QueuePointerMove({540.0f - 7.0f * static_cast<float>(i), 620.0f});
                 r.runner->Step();
             }
             r.Seconds(0.8);
             r.data->FeverProgression = 0.5f;
             r.runner->Step();
         }},
        {"level_passed", [](huck::UserData& u) { Level(u, 3); },
         [](Run& r) {
             r.Seconds(1.0);
             r.HintSeen();
             r.core->LevelPassed();
             r.Seconds(3.0);
         }},
        {"game_over", [](huck::UserData& u) { Level(u, 4); },
         [](Run& r) {
             r.Seconds(1.0);
             r.HintSeen();
             r.core->GameOver();
             r.Seconds(3.5);
         }},
        {"settings", [](huck::UserData& u) { Level(u, 6); },
         [](Run& r) {
             r.Seconds(1.0);
             r.HintSeen();
             r.core->LevelPassed();
             r.Seconds(3.0);
             for (engine::Button* b :
                  r.ui->settingsUI->settingsTab->GetComponentsInChildren<engine::Button>())
                 if (b->gameObject().activeInHierarchy()) {
                     r.Tap(&b->gameObject());  // the gear: the first button of its area
                     break;
                 }
             r.Seconds(0.6);
         }},
        {"match_point",
         [](huck::UserData& u) {
             u.level = 14;
             u.playerScore = 1;
             u.opponentScore = 1;
             u.currentLeaguePos = 2;
         },
         [](Run& r) {
             r.Seconds(1.0);
             r.TapAt({540.0f, 250.0f});
             r.Seconds(1.2);
         }},
        // The match displays: the result panels of a match, the final's flags, the road to the world cup.
        {"point_won", [](huck::UserData& u) { Match(u, 13, 2, 0, 0); },
         [](Run& r) {
             r.Play();
             r.core->LevelPassed();
             r.Seconds(3.0);
         }},
        {"point_lost", [](huck::UserData& u) { Match(u, 13, 2, 1, 0); },
         [](Run& r) {
             r.Play();
             r.core->GameOver();
             r.Seconds(3.5);
         }},
        {"match_won", [](huck::UserData& u) { Match(u, 13, 2, 2, 1); },
         [](Run& r) {
             r.Play();
             r.core->LevelPassed();
             r.Seconds(5.0);  // the bar has run on to the final
         }},
        {"match_won_money", [](huck::UserData& u) { Match(u, 13, 2, 2, 1); },
         [](Run& r) {
             r.Play();
             r.core->LevelPassed();
             r.Seconds(3.4);  // the semifinal's money pops from its stage
         }},
        {"match_lost", [](huck::UserData& u) { Match(u, 13, 2, 1, 2); },
         [](Run& r) {
             r.Play();
             r.core->GameOver();
             r.Seconds(4.0);  // the revive offer is up under the crossed-out bar
         }},
        {"league_won", [](huck::UserData& u) { Match(u, 16, 3, 4, 3); },
         [](Run& r) {
             r.Play();
             r.core->LevelPassed();
             r.Seconds(5.0);
         }},
        {"final_point", [](huck::UserData& u) { Match(u, 17, 3, 4, 4); },
         [](Run& r) {
             r.Play();
             r.Seconds(1.5);
         }},
        {"road_first", [](huck::UserData& u) { Road(u, 0, 0); }, [](Run& r) { r.Seconds(2.5); }},
        {"road_last", [](huck::UserData& u) { Road(u, 2, 2); }, [](Run& r) { r.Seconds(2.5); }},
        {"world_cup", [](huck::UserData& u) { Road(u, 3, 1); }, [](Run& r) { r.Seconds(2.5); }},
        {"championship", [](huck::UserData& u) { Level(u, 10); },
         [](Run& r) {
             r.Seconds(1.0);
             r.HintSeen();
             r.core->LevelPassed();
             r.Seconds(4.5);
         }},
        {"reward",
         [](huck::UserData& u) {
             u.level = 12;
             u.sectionUnlockProgress = 0.4f;
         },
         [](Run& r) {
             r.Seconds(1.0);
             r.ui->ActivateRewardScreen();
             r.Seconds(1.0);
         }},
        // After a video: the bar has run from 40 to 50, the next game is offered.
        {"reward_after",
         [](huck::UserData& u) {
             u.level = 12;
             u.sectionUnlockProgress = 0.4f;
         },
         [](Run& r) {
             r.Seconds(1.0);
             r.ui->ActivateRewardScreen();
             r.Seconds(1.0);
             r.ui->rewardScreenUI->RewardedProcessing();
             r.Seconds(2.0);
         }},
        // After the video that reaches 100 %: the section is open, the shop is offered.
        {"reward_opened",
         [](huck::UserData& u) {
             u.level = 12;
             u.sectionUnlockProgress = 0.9f;
         },
         [](Run& r) {
             r.Seconds(1.0);
             r.ui->ActivateRewardScreen();
             r.Seconds(1.0);
             r.ui->rewardScreenUI->RewardedProcessing();
             r.Seconds(2.0);
         }},
        // A match point with both teams dressed: the player in yellow shirts, black shorts and caps,
        // the opponent in its own colour on every garment.
        {"outfits_match",
         [](huck::UserData& u) {
             u.level = 14;
             u.playerScore = 1;
             u.currentLeaguePos = 2;
         },
         [](Run& r) {
             r.Seconds(0.5);
             auto give = [](huck::ClothingItem& slot, int item) {
                 slot.UnlockedState = true;
                 slot.UnlockedItemIndex[static_cast<std::size_t>(item)] = true;
                 slot.ItemIndex = item;
             };
             huck::ClothingState& player = *r.data->UserClothingState();
             give(*player.Body, 0);
             give(*player.TShirt, 3);
             give(*player.Shorts, 8);
             give(*player.Cap, 8);
             give(*player.Boots, 9);
             huck::ClothingState& opponent = *r.data->OpponentClothingState();
             opponent.Body->ItemIndex = 1;
             for (const auto& slot : {opponent.Shorts, opponent.TShirt, opponent.Boots, opponent.Cap, opponent.Gloves}) {
                 slot->UnlockedState = true;
                 slot->ItemIndex = 9;
             }
             r.Seconds(0.5);
             r.TapAt({540.0f, 250.0f});
             r.Seconds(1.2);
         }},
        {"shop",
         [](huck::UserData& u) {
             u.level = 12;
             u.money = 1250;
         },
         [](Run& r) {
             r.Seconds(1.0);
             r.ui->ActivateShopScreenUI();
             r.Seconds(1.0);
         }},
        // Every section open, some items won, one of each worn; then the shop on each section.
        {"shop_body", Dressed, [](Run& r) { ShopOn(r, huck::ShopSection::Body); }},
        {"shop_shorts", Dressed, [](Run& r) { ShopOn(r, huck::ShopSection::Shorts); }},
        {"shop_tshirt", Dressed, [](Run& r) { ShopOn(r, huck::ShopSection::TShirt); }},
        {"shop_boots", Dressed, [](Run& r) { ShopOn(r, huck::ShopSection::Boots); }},
        {"shop_cap", Dressed, [](Run& r) { ShopOn(r, huck::ShopSection::Cap); }},
        {"shop_gloves", Dressed, [](Run& r) { ShopOn(r, huck::ShopSection::Gloves); }},
        // The preview figure in a mixed outfit, turned on a little further.
        {"shop_mixed", Dressed,
         [](Run& r) {
             r.Seconds(1.0);
             MixedOutfit(r);
             r.ui->ActivateShopScreenUI();
             r.Seconds(0.3);
             r.Tap(&r.ui->shopScreeUI->sectionButtons[static_cast<std::size_t>(huck::ShopSection::Cap)]->gameObject());
             r.Seconds(2.2);
         }},
        {"shop_pending",
         [](huck::UserData& u) {
             u.level = 12;
             u.money = 90;
             u.sectionUnlockProgress = 0.4f;
         },
         [](Run& r) { ShopOn(r, huck::ShopSection::Shorts, false); }},
        {"shop_roulette", Dressed,
         [](Run& r) {
             ShopOn(r, huck::ShopSection::Cap);
             r.Tap(&r.ui->shopScreeUI->unlockRandomButton->gameObject());
             r.Seconds(1.9);
         }},
        {"shop_landed", Dressed,
         [](Run& r) {
             ShopOn(r, huck::ShopSection::Cap);
             r.Tap(&r.ui->shopScreeUI->unlockRandomButton->gameObject());
             while (r.ui->shopScreeUI->RouletteRunning()) r.runner->Step();
             r.Seconds(0.15);
         }},
        {"shop_need_money",
         [](huck::UserData& u) {
             u.level = 12;
             u.money = 60;
         },
         [](Run& r) {
             ShopOn(r, huck::ShopSection::Body, false);
             r.Tap(&r.ui->shopScreeUI->unlockRandomButton->gameObject());
             r.Seconds(0.5);
         }},
        {"no_internet", [](huck::UserData& u) { Level(u, 5); },
         [](Run& r) {
             r.Seconds(1.0);
             r.HintSeen();
             r.core->GameOver();
             r.Seconds(3.5);
             r.services.reachability().SetOfflineOverride(true);
             r.Tap(Named(*r.ui->gameOverUI->gameOverTab, "Revive"));
             r.services.reachability().SetOfflineOverride(false);
             r.Seconds(0.6);
         }},
        // The video last: the ad network is the run's, and its video stays on for the scenes after.
        {"video", [](huck::UserData& u) { Level(u, 4); },
         [](Run& r) {
             r.Seconds(1.0);
             r.HintSeen();
             r.core->GameOver();
             r.Seconds(3.5);
             r.Tap(Named(*r.ui->gameOverUI->gameOverTab, "Revive"));
             r.Seconds(2.5);
         }},
    };
    int failed = 0;
    for (const Shot& shot : shots) {
        const std::string path = out + "/" + shot.name + ".png";
        bool written = false;
        {
            Run run(scratch.services(), options->assets, shot.record);
            if (run.ok) shot.drive(run);
            written = run.ok && engine::WriteScreenshot(run.scene, path, width, height);
        }
        if (written) {
            std::cout << path << "\n";
        } else {
            std::cerr << path << ": not written\n";
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
