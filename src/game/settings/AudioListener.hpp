#pragma once
#include "engine/core/Component.hpp"

namespace huck {

// Marks the object that hears the scene (the gameplay camera); the scene has one.
class AudioListener final : public engine::Component {};

}  // namespace huck
