/*
 * Places its object at an offset from a bone, matching its rotation.
 */
#include "game/playfield/BoneFollower.hpp"

namespace huck {

void BoneFollower::Follow() {
    if (!bone) return;
    transform().SetPosition(bone->TransformPoint(offset));
    transform().SetRotation(bone->rotation());
}

}  // namespace huck
