// Saving the progress while the device fails: ENOSPC, EIO and short writes at every step of a save.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/AtomicFile.hpp"
#include "engine/device/Json.hpp"
#include "support/GameHub.hpp"
#include "support/TempDataFolder.hpp"

namespace {

using engine::FileStep;
using engine::StepFault;
using huck::UserData;
using huck_test::FileOf;
using huck_test::ReadText;

class SaveErrorInjectionTest : public huck_test::TempDataFolder {};

enum class Way { NoSpace, IoError, ShortWrite };

// Every save of `path` fails at its step number `at` (counted from 0 within each save) in the
// given way. A short write lets a few bytes through and the write after it finds the disk full.
engine::FileStepHook FailEverySave(const std::string& path, int at, Way way) {
    struct Count {
        std::string temp;
        int step = 0;
    };
    auto count = std::make_shared<Count>();
    return [=](FileStep, const std::string& target, const std::string& temp) -> StepFault {
        if (target != path) return {};
        if (temp != count->temp) *count = Count{temp, 0};
        const int step = count->step++;
        if (way == Way::ShortWrite) {
            if (step == at) return StepFault{0, 5};
            if (step == at + 1) return StepFault{ENOSPC, -1};
            return {};
        }
        if (step != at) return {};
        return StepFault{way == Way::NoSpace ? ENOSPC : EIO, -1};
    };
}

TEST_F(SaveErrorInjectionTest, EveryStepOfASaveFailingLeavesAWholeRecordAndIsReportedOnce) {
    const std::string file = FileOf(*services, UserData::USER_DATA_KEY);
    // The steps of one save, as the file layer takes them.
    std::vector<FileStep> steps;
    {
        huck_test::GameHub hub(*services);
        services->fileFaults().SetStepHook([&](FileStep step, const std::string& target, const std::string&) {
            if (target == file) steps.push_back(step);
            return StepFault{};
        });
        hub.data->SetLevel(2);
        services->fileFaults().Reset();
    }
    ASSERT_EQ(steps, (std::vector<FileStep>{FileStep::Write, FileStep::Flush, FileStep::Rename,
                                           FileStep::FlushFolder}));

    for (const Way way : {Way::NoSpace, Way::IoError, Way::ShortWrite}) {
        for (int at = 0; at < static_cast<int>(steps.size()); ++at) {
            if (way == Way::ShortWrite && steps[static_cast<std::size_t>(at)] != FileStep::Write) continue;
            SCOPED_TRACE("way " + std::to_string(static_cast<int>(way)) + ", step " + std::to_string(at));
            std::filesystem::remove_all(root);
            huck_test::GameHub hub(*services);
            hub.Step();
            hub.data->SetLevel(7);

            huck_test::LogCapture log;
            services->fileFaults().SetStepHook(FailEverySave(file, at, way));
            for (int level = 8; level <= 12; ++level) hub.data->SetLevel(level);
            // Past the rename the new record is in place; the folder flush failing is only a warning.
            const bool renamed = steps[static_cast<std::size_t>(at)] == FileStep::FlushFolder;
            const engine::Json stored = engine::Json::parse(ReadText(file));
            EXPECT_EQ(stored["level"], renamed ? 12 : 7);
            EXPECT_EQ(stored.size(), 19u);
            int reports = 0;
            for (const std::string& line : log.lines) reports += line.find("cannot save " + file) != std::string::npos;
            EXPECT_EQ(reports, renamed ? 0 : 1);
            for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(file).parent_path()))
                EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();

            services->fileFaults().Reset();  // the device recovers
            hub.data->SetLevel(13);
            EXPECT_EQ(engine::Json::parse(ReadText(file))["level"], 13);
            if (!renamed) {
                EXPECT_TRUE(log.Contains(file + " is saved again after 5 failed saves"));
            }
        }
    }
}

}  // namespace
