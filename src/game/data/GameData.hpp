#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Template.hpp"
#include "game/data/GameDataFwd.hpp"
#include "game/data/GameState.hpp"
#include "game/data/SoundSetting.hpp"
#include "game/data/UserData.hpp"
#include "game/data/VibrationSetting.hpp"

namespace huck {

// The scene's data hub: tuning values of play, the run-time state of the round, the scene's managers
// and templates, the saved progress and the values derived from them. Every other component finds it
// by type at creation and reads and writes it directly. Changes of the saved progress go through the
// persisted properties, whose setters save the whole record at once (handing it to the runner's file
// writer, which writes it behind the frame).
//
// Several properties share their name with a class (Level, Zone, LineManager, ...), so inside this
// class those classes are always named with huck::.
//
// The hub sits on the game's bottom floor: its header names the managers and actors only by
// forward declaration (GameDataFwd.hpp) and hands them out as handles, so it includes none of their
// headers. Its values derived from the level in play (the figures, the finish, the distances) are
// defined beside the playfield (playfield/GameDataRound.cpp), CanGetReward beside the section
// manager it asks.
class GameData : public engine::Component, public VibrationSetting, public SoundSetting {
public:
    GameData();
    ~GameData() override;

    // Object tags.
    static constexpr const char* WinZoneTag = "WinZone";
    static constexpr const char* OpponentTag = "Opponent";
    static constexpr const char* FrisbeeTag = "Frisbee";
    static constexpr const char* StickmanTag = "Stickman";
    static constexpr const char* ObstacleTag = "Obstackle";
    static constexpr const char* PerfectTag = "Perfect";
    static constexpr const char* TriggerTag = "TriggerTag";

    static constexpr int USER_DATA_VERSION = 4;
    // Times the load writes the defaults and reads them back before it plays from memory.
    static constexpr int MAX_LOAD_ATTEMPTS = 3;

    bool isPlaying = false;
    bool isAiming = false;
    bool CanAim = true;
    huck::GameState GameState = huck::GameState::PlayerScored;
    float levelProgress = 0.0f;
    float DistanceFromStartToFinish = 0.0f;
    bool LockShop = false;
    bool canGetReward = true;
    int startScoringFromLevel = 11;
    std::vector<int> DotsStack{3, 3, 3, 5};  // points to win, by league position
    engine::Template moneySplashPrefab;
    bool isFeverThrow = false;
    bool IsLastThrowWasFeverThrow = false;
    float currentFeverHeight = 0.0f;
    std::vector<float> feverHeightYOffset{5.0f, 15.0f, 30.0f};  // by fever reach 1, 2, 3
    int FeverQualityResultIndex = 3;
    float FeverProgression = 0.0f;
    float FeverIncrementPerThrow = 0.2f;
    float FeverDecrement = 0.001f;  // per frame while the player may aim
    float FeverIncrementPerRisk = 0.1f;
    std::vector<int> easyLevelsIndexes{6, 6, 5, 5, 4};     // throws to finish levels 1 to 5
    std::vector<int> ordinaryLevelsIndexes{5, 6, 7, 5, 8};  // throws to finish later levels, cycling
    int finalIndex = 9;
    int CurrentZoneIndex = 0;
    float lineXModifier = 0.0f;
    float frisbeeSpeed = 30.0f;  // world units per second
    float FrisbeeMovementInfelicity = 0.35f;
    engine::Ref<huck::Frisbee> CurrentFrisbee;
    engine::Template FrisbeePrefab;
    engine::Template perfectWordPrefab;
    std::vector<engine::Ref<engine::GameObject>> CurrentPerfectWords;
    engine::Ref<huck::Stickman> currentStickman;
    float stickmanRunSpeed = 10.0f;
    float opponentRunSpeed = 10.0f;
    float opponentSideStepSpeed = 4.5f;
    float opponentDefenceSpeed = 40.0f;  // degrees per second
    float opponentSideStepDistanceToTurn = 4.5f;
    float opponentSideStepPause = 0.1f;  // seconds of game time
    float stickmanFinalJumpDistance = 5.0f;
    float stickmanFinalJumpMinXDistance = 3.0f;
    float stickmanDefenceRadiusMin = 2.0f;
    float stickmanDefenceRadiusMax = 4.0f;
    engine::Ref<huck::Level> currentLevel;
    std::vector<engine::Template> levelPrefabs;
    std::vector<engine::Template> easyLevelPrefabs;
    int easyLevelsCap = 5;
    engine::Template LevelEnvironment;
    engine::Ref<engine::GameObject> keptEnvironment;  // the stadium between one level and the next
    float randomFloatMin = 1.0f;
    float randomFloatMax = 1.0f;
    int randomIntMin = 0;
    int randomIntMax = 1;
    engine::Template fireWorksPrefab;
    engine::Ref<engine::GameObject> particleParent;
    std::vector<engine::Template> prefabs;
    std::vector<engine::Ref<engine::GameObject>> activePrefabs;
    float spawnTimerMin = 1.0f;  // seconds
    float spawnTimerMax = 1.0f;
    engine::Ref<huck::LineManager> lineManager;
    engine::Ref<huck::SlowMotionManager> slowMotionManager;
    engine::Ref<huck::AudioManager> audioManager;
    engine::Ref<huck::CheatManager> cheatManager;
    engine::Ref<huck::PrefabSpawner> prefabSpawner;
    engine::Ref<huck::ColorsManager> colorsManager;
    engine::Ref<huck::ChampionshipManager> championshipManager;
    engine::Ref<huck::ClothColorManager> clothColorManager;
    engine::Ref<huck::UnlockShopSectionsManager> unlockShopSectionsManager;
    engine::Ref<huck::AdsManager> adsManager;
    UserData userData;
    Velkor::Velkor* velkor = nullptr;
    std::string userClothesKey = "UserClothes";
    std::string userBody = "uBody";
    std::string userShorts = "uShorts";
    std::string userTShirt = "uTShirt";
    std::string userBoots = "uBoots";
    std::string userCap = "uCap";
    std::string userGloves = "uGloves";
    std::string opponentClothesKey = "OpponentClothes";
    std::string opBody = "oBody";
    std::string opShorts = "oShorts";
    std::string opTShirt = "oTShirt";
    std::string opBoots = "oBoots";
    std::string opCap = "oCap";
    std::string opGloves = "oGloves";

    // Obtains the facade and loads the saved progress, before any component's first frame.
    void Awake() override;

    // Reads the saved record into userData (older versions are upgraded), saving the defaults on a
    // first start. A file that cannot be read is kept aside and the game goes on from the last good
    // copy or the defaults; fields out of bounds are repaired one by one.
    void LoadUserData();
    // Writes userData under USER_DATA_KEY, with dataVersion = USER_DATA_VERSION.
    void SaveUserData();
    // The two outfits and their slot files.
    void LoadUserClothes();
    void SaveUserClothes();

    // Saves of records through the facade (with the damaged-file rules). Valid after Awake.
    RecordStore& Records() { return *records_; }
    // Saves are written behind the frame (see RecordStore): at the end of a level, files whose
    // last write failed are written again. Returns at once.
    void FlushSaves();
    // False while some saved file's latest bytes could not be written (logged once).
    bool SavingWorks() const;

    // Run-time state offered as properties.
    bool IsPlaying() const { return isPlaying; }
    void SetIsPlaying(bool value) { isPlaying = value; }
    float LineXModifier() const { return lineXModifier; }
    void SetLineXModifier(float value) { lineXModifier = value; }
    std::vector<engine::Ref<engine::GameObject>>& ActivePrefabs() { return activePrefabs; }

    // Persisted properties: each setter writes the field, then saves the whole record.
    int Level() const { return userData.level; }
    void SetLevel(int value) { Persist(userData.level, value); }
    int Zone() const { return userData.zone; }
    void SetZone(int value) { Persist(userData.zone, value); }
    int BestScore() const { return userData.bestScore; }
    void SetBestScore(int value) { Persist(userData.bestScore, value); }
    int Attempt() const { return userData.attempt; }
    void SetAttempt(int value) { Persist(userData.attempt, value); }
    int Money() const { return userData.money; }
    void SetMoney(int value) { Persist(userData.money, value); }
    bool Sound() const override { return userData.sound; }
    void SetSound(bool value) { Persist(userData.sound, value); }
    bool Vibration() const override { return userData.vibration; }
    void SetVibration(bool value) { Persist(userData.vibration, value); }
    int ColorIndex() const { return userData.colorIndex; }
    void SetColorIndex(int value) { Persist(userData.colorIndex, value); }
    int CurrentLeaguePos() const { return userData.currentLeaguePos; }
    void SetCurrentLeaguePos(int value) { Persist(userData.currentLeaguePos, value); }
    int CurrentLeagueIndex() const { return userData.currentLeagueIndex; }
    void SetCurrentLeagueIndex(int value) { Persist(userData.currentLeagueIndex, value); }
    int CurrentChampionshipIndex() const { return userData.currentChampionshipIndex; }
    void SetCurrentChampionshipIndex(int value) { Persist(userData.currentChampionshipIndex, value); }
    const std::string& PlayerTeamName() const { return userData.playerTeamName; }
    void SetPlayerTeamName(std::string value) { Persist(userData.playerTeamName, std::move(value)); }
    const std::string& OpponentTeamName() const { return userData.opponentTeamName; }
    void SetOpponentTeamName(std::string value) { Persist(userData.opponentTeamName, std::move(value)); }
    int PlayerScore() const { return userData.playerScore; }
    void SetPlayerScore(int value) { Persist(userData.playerScore, value); }
    int OpponentScore() const { return userData.opponentScore; }
    void SetOpponentScore(int value) { Persist(userData.opponentScore, value); }
    int GameNumber() const { return userData.gameNumber; }
    void SetGameNumber(int value) { Persist(userData.gameNumber, value); }
    int TournamentNumber() const { return userData.tournamentNumber; }
    void SetTournamentNumber(int value) { Persist(userData.tournamentNumber, value); }
    float SectionUnlockProgress() const { return userData.sectionUnlockProgress; }
    void SetSectionUnlockProgress(float value) { Persist(userData.sectionUnlockProgress, value); }
    const std::shared_ptr<ClothingState>& UserClothingState() const { return userData.clothingState; }
    void SetUserClothingState(std::shared_ptr<ClothingState> value) {
        Persist(userData.clothingState, std::move(value));
    }
    const std::shared_ptr<ClothingState>& OpponentClothingState() const {
        return userData.opponentClothingState;
    }
    void SetOpponentClothingState(std::shared_ptr<ClothingState> value) {
        Persist(userData.opponentClothingState, std::move(value));
    }

    // Derived values, computed at every read. Figures and zones read null when the level does not
    // have them.
    huck::Stickman* CurrentStickman();  // also kept in currentStickman
    huck::Stickman* NextStickman() const;
    int FeverThrowQuality() const;  // zones a fever throw reaches, clamped at the finish
    huck::Stickman* FeverThrowNextStickman() const;
    bool IsFeverThrowReady();    // also kept in isFeverThrow
    float FeverHeightYOffset();  // also kept in currentFeverHeight
    bool IsFinishThrow();        // keeps the full-gauge test in isFeverThrow
    bool isFinish() const;
    float DistanceFromFrisbeeToFinish() const;
    float DistanceFromCurrentStickmanToFeverNextStickman() const;
    float DistanceFromFrisbeeToFeverNextStickman() const;
    float LevelProgress();  // also kept in levelProgress
    bool IsLevelWithScore() const { return userData.level >= startScoringFromLevel; }
    int CurrentMaxScore() const;
    bool CanGetReward() const;
    void SetCanGetReward(bool value) { canGetReward = value; }
    int StartZoneIndexCalculated() const;
    engine::Template CurrentLevelPrefab() const;  // an empty template when the list is empty
    engine::Ref<huck::Level> CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(engine::Ref<huck::Level> value) { currentLevel = value; }
    float RandomStickmanDefenceRadius() const;
    float RandomFloat() const;
    int RandomInt() const;
    float RandomSign() const;
    glm::vec3 RandomVector() const;
    engine::Template RandomPrefab() const;  // an empty template (and a log line) when there are none
    float SpawnTimer() const;
    float StickmanRunSpeed() const { return stickmanRunSpeed; }
    float OpponentRunSpeed() const { return opponentRunSpeed; }
    float OpponentSideStepSpeed() const { return opponentSideStepSpeed; }
    float OpponentDefenceSpeed() const { return opponentDefenceSpeed; }
    float OpponentSideStepDistanceToTurn() const { return opponentSideStepDistanceToTurn; }
    float OpponentSideStepPause() const { return opponentSideStepPause; }
    float StickmanFinalJumpDistance() const { return stickmanFinalJumpDistance; }
    float StickmanFinalJumpMinXDistance() const { return stickmanFinalJumpMinXDistance; }
    float FrisbeeSpeed() const { return frisbeeSpeed; }
    const engine::Template& PerfectWordPrefab() const { return perfectWordPrefab; }
    const engine::Template& FireWorksPrefab() const { return fireWorksPrefab; }
    engine::GameObject* ParticleParent() const { return particleParent.Get(); }
    const engine::Template& MoneySplashPrefab() const { return moneySplashPrefab; }

    engine::Ref<huck::LineManager> LineManager() const { return lineManager; }
    engine::Ref<huck::SlowMotionManager> SlowMotionManager() const { return slowMotionManager; }
    engine::Ref<huck::AudioManager> AudioManager() const { return audioManager; }
    engine::Ref<huck::CheatManager> CheatManager() const { return cheatManager; }
    engine::Ref<huck::PrefabSpawner> PrefabSpawner() const { return prefabSpawner; }
    engine::Ref<huck::ColorsManager> ColorsManager() const { return colorsManager; }
    engine::Ref<huck::ChampionshipManager> ChampionshipManager() const { return championshipManager; }
    engine::Ref<huck::ClothColorManager> ClothColorManager() const { return clothColorManager; }
    engine::Ref<huck::UnlockShopSectionsManager> UnlockShopSectionsManager() const {
        return unlockShopSectionsManager;
    }
    engine::Ref<huck::AdsManager> AdsManager() const { return adsManager; }
    Velkor::Velkor* _Velkor() const { return velkor; }

    // Clamps fields to the bounds the rules assume; returns one line per repaired field.
    std::vector<std::string> RepairOutOfBounds(UserData& record) const;

private:
    template <class F, class V>
    void Persist(F& field, V&& value) {
        field = std::forward<V>(value);
        SaveUserData();
    }
    // Copies a stored record into userData by the version rules and repairs what is out of bounds.
    void ApplyLoadedRecord(const RecordRead<UserData>& read);
    void EnsureOutfits();

    std::unique_ptr<RecordStore> records_;
};

}  // namespace huck
