#include "engine/audio/openal/OpenAlOutput.hpp"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace engine {

namespace {

constexpr int BUFFER_COUNT = 6;
constexpr std::size_t BUFFER_SAMPLES = 512;  // ~12 ms at 44.1 kHz; six of them keep ~70 ms queued

#ifdef __linux__
// Whether anything could play sound: an ALSA card or a sound server's socket. Without one, trying to
// open a device only fills stderr with the sound libraries' complaints.
bool AnySoundDeviceLikely() {
    if (std::getenv("ALSOFT_DRIVERS")) return true;  // a driver chosen by hand (the null one, say) is tried
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && (std::filesystem::exists(std::filesystem::path(runtime) / "pulse" / "native", ec) ||
                    std::filesystem::exists(std::filesystem::path(runtime) / "pipewire-0", ec)))
        return true;
    return std::getenv("PULSE_SERVER") != nullptr;
}
#else
bool AnySoundDeviceLikely() { return true; }
#endif

class OpenAlOutput final : public AudioOutput {
public:
    OpenAlOutput(ALCdevice* device, ALCcontext* context, int sampleRate)
        : device_(device), context_(context), sampleRate_(sampleRate) {}

    ~OpenAlOutput() override {
        alcMakeContextCurrent(context_);
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
        alDeleteBuffers(BUFFER_COUNT, buffers_.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    bool Init(std::string& error) {
        alGetError();
        alGenSources(1, &source_);
        alGenBuffers(BUFFER_COUNT, buffers_.data());
        if (alGetError() != AL_NO_ERROR) {
            error = "cannot create the sound source";
            return false;
        }
        free_.assign(buffers_.begin(), buffers_.end());
        return true;
    }

    int sampleRate() const override { return sampleRate_; }
    std::string deviceName() const {
        const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
        return name ? name : "";
    }

    std::size_t SamplesWanted() override {
        ALint processed = 0;
        alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
        while (processed-- > 0) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            free_.push_back(buffer);
        }
        return free_.size() * BUFFER_SAMPLES;
    }

    void Submit(const std::int16_t* samples, std::size_t count) override {
        while (count >= BUFFER_SAMPLES && !free_.empty()) {
            const ALuint buffer = free_.back();
            free_.pop_back();
            alBufferData(buffer, AL_FORMAT_MONO16, samples, static_cast<ALsizei>(BUFFER_SAMPLES * 2), sampleRate_);
            alSourceQueueBuffers(source_, 1, &buffer);
            samples += BUFFER_SAMPLES;
            count -= BUFFER_SAMPLES;
        }
        // A source that ran dry (a long frame) stops; start it again on the new buffers.
        ALint state = 0;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) alSourcePlay(source_);
    }

private:
    ALCdevice* device_;
    ALCcontext* context_;
    int sampleRate_;
    ALuint source_ = 0;
    std::array<ALuint, BUFFER_COUNT> buffers_{};
    std::vector<ALuint> free_;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenOpenAlOutput(int sampleRate, std::string& error, std::string* deviceName) {
    if (!AnySoundDeviceLikely()) {
        error = "no sound card or sound server";
        return nullptr;
    }
    // OpenAL Soft writes its own errors to stderr unless told otherwise; the caller logs the outcome.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "the default sound device does not open";
        return nullptr;
    }
    const ALCint attributes[] = {ALC_FREQUENCY, sampleRate, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        error = "the sound device gives no context";
        return nullptr;
    }
    auto output = std::make_unique<OpenAlOutput>(device, context, sampleRate);
    if (!output->Init(error)) return nullptr;
    if (deviceName) *deviceName = output->deviceName();
    return output;
}

}  // namespace engine
