#include "game/playfield/Tribune.hpp"

#include "engine/core/GameObject.hpp"
#include "game/playfield/Fan.hpp"

namespace huck {

void Tribune::StartFansJumping() {
    for (Fan* fan : GetComponentsInChildren<Fan>()) fan->StartJumping();
}

}  // namespace huck
