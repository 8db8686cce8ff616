#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace engine {

// 16-bit PCM samples of a WAV file, interleaved when there are two channels.
struct WavData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
};

// Reads a RIFF/WAVE file holding 16-bit PCM. False with an error naming the file and what is wrong.
bool ReadWav(const std::string& path, WavData& out, std::string& error);

// Writes mono 16-bit PCM in one go.
bool WriteWav(const std::string& path, const std::int16_t* samples, std::size_t count, int sampleRate,
              std::string& error);

// Writes mono 16-bit PCM as it comes, then puts the sizes in the header when closed; what a long
// run mixes goes straight to the file.
class WavRecorder {
public:
    WavRecorder() = default;
    ~WavRecorder();
    WavRecorder(const WavRecorder&) = delete;
    WavRecorder& operator=(const WavRecorder&) = delete;

    bool Open(const std::string& path, int sampleRate, std::string& error);
    void Append(const std::int16_t* samples, std::size_t count);
    // Completes the header; false (with the error logged) if any write failed.
    bool Close();

    bool isOpen() const { return file_.is_open(); }
    std::uint64_t samplesWritten() const { return written_; }
    const std::string& path() const { return path_; }

private:
    std::ofstream file_;
    std::string path_;
    std::uint64_t written_ = 0;
    int sampleRate_ = 0;
    bool failed_ = false;
};

}  // namespace engine
