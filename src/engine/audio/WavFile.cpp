/*
 * Converts between 16-bit PCM samples in memory and WAV files on disk, building numbers byte by
 * byte so the files are little-endian on any host. Reading walks the chunks in file order, needs
 * the format before the data, and fills the result only once all checks have passed. Writing a
 * whole clip knows its length at the start, so its header goes out final. A recorder does not:
 * Open puts down a header with zero sizes, Append adds samples and counts them, and Close returns
 * to the start to write the real sizes.
 */
#include "engine/audio/WavFile.hpp"

#include <array>
#include <cstring>

#include "engine/device/Log.hpp"

namespace engine {

namespace {

constexpr const char* MODULE = "audio";
constexpr std::uint32_t MAX_DATA_BYTES = 32u * 1024u * 1024u;  // far above any clip; guards a bad size field
// 12 bytes of RIFF size and tags, 24 of format chunk and the 8 that open the data chunk; the
// samples follow directly.
constexpr std::size_t HEADER_BYTES = 44;

std::uint32_t U32(const unsigned char* p) {
    // Each byte is widened before its shift: as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
void PutU32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void PutU16(unsigned char* p, std::uint16_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

std::array<unsigned char, HEADER_BYTES> Header(int sampleRate, std::uint64_t sampleCount) {
    std::array<unsigned char, HEADER_BYTES> h{};
    // Two bytes a sample: 1000 samples give 2000 here and 2036 in the RIFF size, which leaves out
    // the first 8 bytes of the file.
    const auto dataBytes = static_cast<std::uint32_t>(sampleCount * 2);
    std::memcpy(h.data(), "RIFF", 4);
    PutU32(h.data() + 4, 36 + dataBytes);
    // Two tags in one copy: the WAVE form type at offset 8 and the id of the format chunk at 12.
    std::memcpy(h.data() + 8, "WAVEfmt ", 8);
    PutU32(h.data() + 16, 16);
    PutU16(h.data() + 20, 1);  // PCM
    PutU16(h.data() + 22, 1);  // mono
    PutU32(h.data() + 24, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, 88200 at 44100 Hz; then come the bytes per frame and the bits per sample.
    PutU32(h.data() + 28, static_cast<std::uint32_t>(sampleRate) * 2);
    PutU16(h.data() + 32, 2);
    PutU16(h.data() + 34, 16);
    std::memcpy(h.data() + 36, "data", 4);
    PutU32(h.data() + 40, dataBytes);
    return h;
}

void WriteSamples(std::ofstream& file, const std::int16_t* samples, std::size_t count) {
    unsigned char buffer[1024];
    while (count > 0) {
        // The buffer holds 512 samples a pass. A write error is not reported from here: it stays
        // in the stream's state, which the callers test afterwards.
        const std::size_t n = std::min<std::size_t>(count, sizeof(buffer) / 2);
        for (std::size_t i = 0; i < n; ++i) PutU16(buffer + 2 * i, static_cast<std::uint16_t>(samples[i]));
        file.write(reinterpret_cast<const char*>(buffer), static_cast<std::streamsize>(2 * n));
        samples += n;
        count -= n;
    }
}

}  // namespace

bool ReadWav(const std::string& path, WavData& out, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot open the sound file";
        return false;
    }
    const auto fail = [&](const std::string& why) {
        error = path + ": " + why;
        return false;
    };
    unsigned char riff[12];
    if (!file.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return fail("not a WAV file (no RIFF/WAVE header)");

    bool haveFormat = false;
    int channels = 0, rate = 0;
    for (;;) {
        unsigned char chunk[8];
        if (!file.read(reinterpret_cast<char*>(chunk), 8))
            return fail(haveFormat ? "no data chunk" : "no format chunk");
        const std::uint32_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // 16 bytes reach just past the bit depth at offset 14; 64 is the size of the buffer
            // below.
            if (size < 16 || size > 64) return fail("format chunk of " + std::to_string(size) + " bytes");
            unsigned char fmt[64];
            if (!file.read(reinterpret_cast<char*>(fmt), size)) return fail("truncated format chunk");
            const std::uint16_t format = U16(fmt);
            channels = U16(fmt + 2);
            rate = static_cast<int>(U32(fmt + 4));
            const std::uint16_t bits = U16(fmt + 14);
            if (format != 1) return fail("not PCM (format " + std::to_string(format) + ")");
            if (bits != 16) return fail(std::to_string(bits) + "-bit samples (16 expected)");
            if (channels != 1 && channels != 2) return fail(std::to_string(channels) + " channels (1 or 2 expected)");
            // A rate too big for an int turns negative in the cast above and is refused here as
            // well.
            if (rate < 8000 || rate > 96000) return fail("sample rate " + std::to_string(rate) + " Hz");
            haveFormat = true;
            if (size % 2 == 1) file.ignore(1);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // This also keeps frameBytes from being 0, which the remainder below would divide by.
            if (!haveFormat) return fail("data before the format chunk");
            const std::uint32_t frameBytes = 2u * static_cast<std::uint32_t>(channels);
            if (size == 0) return fail("no samples");
            // Tested before the vector is sized, so a false size field cannot demand gigabytes of
            // memory.
            if (size > MAX_DATA_BYTES) return fail("data chunk of " + std::to_string(size) + " bytes is too long");
            // A stereo frame takes 4 bytes, so 6 bytes of stereo data are refused, while 6 bytes
            // of mono are three samples.
            if (size % frameBytes != 0) return fail("data chunk does not hold whole sample frames");
            std::vector<unsigned char> bytes(size);
            if (!file.read(reinterpret_cast<char*>(bytes.data()), size))
                return fail("truncated: the data chunk is shorter than its header says");
            // First change to `out`: after any failure above, it still holds what the caller
            // passed in.
            out.sampleRate = rate;
            out.channels = channels;
            out.samples.resize(size / 2);
            for (std::size_t i = 0; i < out.samples.size(); ++i)
                out.samples[i] = static_cast<std::int16_t>(U16(bytes.data() + 2 * i));
            return true;
        } else {
            if (size > MAX_DATA_BYTES) return fail("chunk of " + std::to_string(size) + " bytes");
            // Chunks are padded to an even length that the size field leaves out, so one of 5
            // bytes takes up 6. The limit above also keeps this sum from wrapping.
            file.ignore(static_cast<std::streamsize>(size + (size % 2)));
        }
    }
}

bool WriteWav(const std::string& path, const std::int16_t* samples, std::size_t count, int sampleRate,
              std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = path + ": cannot write the sound file";
        return false;
    }
    const auto header = Header(sampleRate, count);
    file.write(reinterpret_cast<const char*>(header.data()), header.size());
    WriteSamples(file, samples, count);
    // Closing flushes what is still buffered, so a full disk may show only now; the state is
    // tested after it for that reason.
    file.close();
    if (!file) {
        error = path + ": write failed";
        return false;
    }
    return true;
}

WavRecorder::~WavRecorder() {
    // Without this the stream would close by itself and leave the zero sizes from Open in the
    // header.
    if (isOpen()) Close();
}

bool WavRecorder::Open(const std::string& path, int sampleRate, std::string& error) {
    file_.open(path, std::ios::binary | std::ios::trunc);
    if (!file_) {
        error = path + ": cannot write the sound file";
        return false;
    }
    path_ = path;
    written_ = 0;
    failed_ = false;
    const auto header = Header(sampleRate, 0);
    file_.write(reinterpret_cast<const char*>(header.data()), header.size());
    sampleRate_ = sampleRate;
    return true;
}

void WavRecorder::Append(const std::int16_t* samples, std::size_t count) {
    if (!isOpen() || failed_) return;
    // A RIFF file holds at most 4 GB; a longer run keeps its first part.
    if ((written_ + count) * 2 + HEADER_BYTES > 0xFFFFFFFFull) return;
    WriteSamples(file_, samples, count);
    written_ += count;
    if (!file_) {
        // Later calls return at the top, so the error is logged once.
        failed_ = true;
        Log::Error(MODULE, path_ + ": write failed; the recording stops here");
    }
}

bool WavRecorder::Close() {
    // A second Close repeats the first one's result.
    if (!isOpen()) return !failed_;
    const auto header = Header(sampleRate_, written_);
    file_.seekp(0);
    file_.write(reinterpret_cast<const char*>(header.data()), header.size());
    file_.close();
    // A failure that Append has already logged is not logged again.
    if (!file_ && !failed_) {
        failed_ = true;
        Log::Error(MODULE, path_ + ": write failed");
    }
    return !failed_;
}

}  // namespace engine
