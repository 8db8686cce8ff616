/*
 * Passes a jump or reseat order on to the fans, taking them from a list gathered on the first
 * order and reused afterwards.
 */
#include "game/playfield/Tribune.hpp"

#include "engine/core/GameObject.hpp"
#include "game/playfield/Fan.hpp"

namespace huck {

const std::vector<engine::Ref<Fan>>& Tribune::Fans() {
    if (!listed_) {
        listed_ = true;
        for (Fan* fan : GetComponentsInChildren<Fan>()) fans_.emplace_back(fan);
    }
    return fans_;
}

void Tribune::StartFansJumping() {
    // A listed fan may be gone, so the reference is tested before the call.
    for (const engine::Ref<Fan>& fan : Fans())
        if (Fan* f = fan.Get()) f->StartJumping();
}

void Tribune::ReseatFans() {
    for (const engine::Ref<Fan>& fan : Fans())
        if (Fan* f = fan.Get()) f->Reseat();
}

}  // namespace huck
