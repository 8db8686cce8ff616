#pragma once
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/bot/AimPlanner.hpp"

namespace huck_test {

// One aiming situation the bot met in play, with the choice it made then.
struct RecordedAim {
    huck::AimSituation situation;
    huck::AimChoice choice;
};

// The situations of a recorded file (tests/game/bot/recorded_aims.txt: one a line, '#' lines are
// comments). Throws on a line it cannot read, naming the file and line.
inline std::vector<RecordedAim> LoadRecordedAims(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be opened");
    std::vector<RecordedAim> aims;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        // Read with strtof: a stream refuses subnormal numbers, and the bot meets some (a velocity
        // smoothed down toward zero).
        std::istringstream words(line);
        bool ok = true;
        const auto next = [&]() -> float {
            std::string word;
            if (!(words >> word)) ok = false;
            char* end = nullptr;
            const float v = std::strtof(word.c_str(), &end);
            if (word.empty() || *end != '\0') ok = false;
            return v;
        };
        RecordedAim r;
        huck::AimSituation& s = r.situation;
        s.start = {next(), next(), next()};
        s.finish = {next(), next(), next()};
        s.vertexCount = static_cast<int>(next());
        s.discSpeed = next();
        s.releaseDelay = next();
        const int count = static_cast<int>(next());
        for (int i = 0; ok && i < count; ++i) {
            huck::AimHazard h;
            h.position = {next(), next(), next()};
            h.velocity = {next(), next(), next()};
            h.radius = next();
            h.shuttles = next() != 0.0f;
            h.shuttleMinX = next();
            h.shuttleMaxX = next();
            s.hazards.push_back(h);
        }
        std::string bar;
        words >> bar;
        r.choice.bend = next();
        r.choice.clearance = next();
        if (!ok || bar != "|") throw std::runtime_error(path + ":" + std::to_string(number) + ": not a recorded aim");
        aims.push_back(r);
    }
    return aims;
}

}  // namespace huck_test
