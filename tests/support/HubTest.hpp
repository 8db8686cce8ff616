#pragma once
#include <optional>

#include "game/data/GameData.hpp"
#include "support/GameHub.hpp"
#include "support/TempDataFolder.hpp"

namespace huck_test {

// A test over its own data folder with a fresh data hub, made after the folder is set and gone
// before it is removed.
class HubTest : public TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        hub.emplace(*services);
        data = hub->data;
    }
    void TearDown() override {
        hub.reset();
        TempDataFolder::TearDown();
    }

    std::optional<GameHub> hub;
    huck::GameData* data = nullptr;
};

}  // namespace huck_test
