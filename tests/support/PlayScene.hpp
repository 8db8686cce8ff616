#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/playfield/PlayfieldLibrary.hpp"
#include "game/playfield/ThrowPrefabs.hpp"
#include "game/playfield/ThrowTuning.hpp"
#include "support/RoundScene.hpp"

namespace huck_test {

// The round scene with the shipped content: the level templates, the stick figures, the disc, the
// aim line and the floating word, tuned by assets/tuning.json. What a player plays, without the
// screens and the camera work.
class PlayScene : public RoundScene {
public:
    PlayScene() {
        std::vector<std::string> errors;
        library = huck::PlayfieldLibrary::Load(HUCK_ASSETS_DIR, data->finalIndex + 1, errors);
        tuning = huck::ThrowTuning::Load(huck::ThrowTuning::DefaultPath(), errors);
        for (const std::string& e : errors) ADD_FAILURE() << e;
        if (!library || !tuning) return;
        library->Apply(*data);
        data->FrisbeePrefab = huck::ThrowPrefabs::FrisbeeTemplate(&*tuning);
        data->perfectWordPrefab = huck::ThrowPrefabs::PerfectWordTemplate();
        line = &huck::ThrowPrefabs::BuildAimLine(scene);
        tuning->Apply(*line);
        data->lineManager = line;
        input = scene.FindObjectOfType<huck::GameInput>();
        tuning->Apply(*input);
        tuning->Apply(*data->slowMotionManager);
    }

    std::optional<huck::PlayfieldLibrary> library;
    std::optional<huck::ThrowTuning> tuning;
    huck::LineManager* line = nullptr;
    huck::GameInput* input = nullptr;
};

}  // namespace huck_test
