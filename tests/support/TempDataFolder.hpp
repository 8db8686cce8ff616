#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <mutex>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Log.hpp"
#include "engine/services/Services.hpp"

namespace huck_test {

// A new empty folder under the temporary folder; empty when it cannot be made.
inline std::string MakeScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "huck-test-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

inline engine::Services::Settings ServicesOver(const std::string& dataFolder) {
    engine::Services::Settings settings;
    settings.dataFolder = dataFolder;
    return settings;
}

// A services context of its own over an empty data folder of its own; both go with it. For tests
// that are no TempDataFolder.
class ScratchServices {
public:
    ScratchServices() : root_(MakeScratchFolder()), services_(ServicesOver(root_)) {}
    ~ScratchServices() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ScratchServices(const ScratchServices&) = delete;
    ScratchServices& operator=(const ScratchServices&) = delete;

    engine::Services& operator*() { return services_; }
    engine::Services* operator->() { return &services_; }
    const std::string& root() const { return root_; }

private:
    std::string root_;
    engine::Services services_;
};

// Each test gets its own empty data folder (removed afterwards) and its own services context over it.
class TempDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root = MakeScratchFolder();
        ASSERT_FALSE(root.empty());
        services.emplace(ServicesOver(root));
    }
    void TearDown() override {
        services.reset();
        std::filesystem::remove_all(root);
    }

    // Names of the entries of a folder, sorted; empty if it does not exist.
    static std::vector<std::string> Entries(const std::string& folder) {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string root;
    std::optional<engine::Services> services;
};

// Collects log lines (as written) while alive, from any thread (a file writer logs from its own);
// read them once the writer has nothing left to do.
class LogCapture {
public:
    LogCapture() {
        id_ = engine::Log::AddSink(
            [this](engine::LogLevel level, std::string_view module, std::string_view message) {
                std::lock_guard lock(mutex_);
                lines.push_back(engine::Log::FormatLine(level, module, message));
            });
    }
    ~LogCapture() { engine::Log::RemoveSink(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(const std::string& text) const {
        std::lock_guard lock(mutex_);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // Lines holding `text`.
    int Count(const std::string& text) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    std::vector<std::string> lines;

private:
    mutable std::mutex mutex_;
    int id_ = 0;
};

}  // namespace huck_test
