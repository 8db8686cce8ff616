/*
 * Writes small WAV files into a temporary folder and checks what the loader and the recorder make
 * of them. The folder and its root path come from the base fixture, and the helpers turn file
 * names into paths and move raw bytes in and out. One test compares a recording made in pieces
 * with a file written in one go, another damages a good file byte by byte, and the last asks for a
 * path whose folders do not exist.
 */
#include "engine/audio/WavFile.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioClip.hpp"
#include "support/TempDataFolder.hpp"

namespace {

class WavFileTest : public huck_test::TempDataFolder {
protected:
    std::string File(const std::string& name) const { return root + "/" + name; }
    void WriteBytes(const std::string& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string ReadBytes(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(WavFileTest, ClipsReadBackWhatWasWrittenAndTheRecorderMatchesAOneGoWrite) {
    // Both ends of the 16-bit range are here because the loader gives floats scaled by 32768:
    // 16384 becomes 0.5 and -32768 becomes exactly -1.
    const std::vector<std::int16_t> samples = {0, 16384, -16384, 32767, -32768, 1, 0};
    std::string error;
    ASSERT_TRUE(engine::WriteWav(File("one.wav"), samples.data(), samples.size(), 22050, error)) << error;
    const engine::AudioClipRef clip = engine::LoadWavClip(File("one.wav"), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name, "one");
    EXPECT_EQ(clip->sampleRate, 22050);
    ASSERT_EQ(clip->samples.size(), samples.size());
    EXPECT_FLOAT_EQ(clip->samples[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->samples[4], -1.0f);

    engine::WavRecorder recorder;
    ASSERT_TRUE(recorder.Open(File("rec.wav"), 22050, error)) << error;
    recorder.Append(samples.data(), 3);
    // The split at 3 samples makes the recorder continue an unfinished file. The files are
    // compared after Close, header included, so the sizes in the header must count both appends.
    recorder.Append(samples.data() + 3, samples.size() - 3);
    EXPECT_TRUE(recorder.Close());
    EXPECT_EQ(ReadBytes(File("rec.wav")), ReadBytes(File("one.wav")));
}

TEST_F(WavFileTest, AMissingOrDamagedFileIsAClearErrorNamingIt) {
    const std::vector<std::int16_t> samples(100, 1000);
    std::string error;
    ASSERT_TRUE(engine::WriteWav(File("good.wav"), samples.data(), samples.size(), 44100, error));
    const std::string good = ReadBytes(File("good.wav"));
    // Overwrites bytes in place, so the file keeps its length and a single header field is wrong.
    // Offsets assume the plain header of 44 bytes: format tag at 20, channels at 22, rate at 24,
    // bits at 34, data size at 40.
    const auto patched = [&](std::size_t at, std::string bytes) {
        std::string s = good;
        s.replace(at, bytes.size(), bytes);
        return s;
    };
    struct Case {
        const char* name;
        std::string bytes;  // empty: no file at all
        const char* says;
    };
    // Values are little-endian, and the explicit string lengths keep the zero bytes that a plain
    // literal would end at. A data size of 3 is one and a half 16-bit mono frames.
    const Case cases[] = {
        {"missing.wav", "", "cannot open"},
        {"text.wav", "this is not a sound", "not a WAV file"},
        {"truncated.wav", good.substr(0, good.size() - 50), "truncated"},
        {"headonly.wav", good.substr(0, 30), "truncated format chunk"},
        {"float.wav", patched(20, std::string("\x03\x00", 2)), "not PCM"},
        {"8bit.wav", patched(34, std::string("\x08\x00", 2)), "8-bit"},
        {"3ch.wav", patched(22, std::string("\x03\x00", 2)), "3 channels"},
        {"rate.wav", patched(24, std::string("\x01\x00\x00\x00", 4)), "sample rate 1 Hz"},
        {"empty.wav", patched(40, std::string("\x00\x00\x00\x00", 4)), "no samples"},
        {"huge.wav", patched(40, std::string("\xff\xff\xff\x7f", 4)), "too long"},
        {"odd.wav", patched(40, std::string("\x03\x00\x00\x00", 4)), "whole sample frames"},
        {"nodata.wav", good.substr(0, 36), "no data chunk"},
    };
    for (const Case& c : cases) {
        const std::string path = File(c.name);
        if (!c.bytes.empty()) WriteBytes(path, c.bytes);
        error.clear();
        EXPECT_EQ(engine::LoadWavClip(path, error), nullptr) << c.name;
        EXPECT_NE(error.find(path), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
}

TEST_F(WavFileTest, AnUnwritableRecordingFailsToOpen) {
    engine::WavRecorder recorder;
    std::string error;
    EXPECT_FALSE(recorder.Open(root + "/no/such/folder/out.wav", 44100, error));
    EXPECT_NE(error.find("out.wav"), std::string::npos);
}

}  // namespace
