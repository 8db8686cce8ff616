#include "engine/audio/openal/OpenAlOutput.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

// Through OpenAL Soft's null driver, which plays to nowhere at the real rate: the backend hands
// over what the mixer gives and takes more as the device plays it.
TEST(OpenAlOutputTest, StreamsBuffersAndTakesMoreAsTheDevicePlays) {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    std::string error, name;
    std::unique_ptr<engine::AudioOutput> output = engine::OpenOpenAlOutput(44100, error, &name);
    ASSERT_TRUE(output) << error;
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(output->sampleRate(), 44100);
    const std::size_t all = output->SamplesWanted();
    ASSERT_GT(all, 0u);
    std::vector<std::int16_t> samples(all, 1000);
    output->Submit(samples.data(), samples.size());
    EXPECT_EQ(output->SamplesWanted(), 0u) << "every buffer is queued";
    std::size_t wanted = 0;
    for (int i = 0; i < 100 && wanted == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        wanted = output->SamplesWanted();
    }
    EXPECT_GT(wanted, 0u) << "the device played nothing in a second";
    output->Submit(samples.data(), wanted);
}

}  // namespace
