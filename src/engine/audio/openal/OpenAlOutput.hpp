#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.hpp"

namespace engine {

// Opens the platform's default sound device through OpenAL and streams the mixer's buffers to it.
// Null, with the reason in `error`, when there is no device to open (no sound card, no sound
// server, a device that refuses to open): the caller runs silent. Where ALSOFT_DRIVERS names
// OpenAL Soft's drivers, those are tried whatever the machine seems to have.
std::unique_ptr<AudioOutput> OpenOpenAlOutput(int sampleRate, std::string& error, std::string* deviceName = nullptr);

}  // namespace engine
