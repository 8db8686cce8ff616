/*
 * Makes the whole game object inactive, not just this component.
 */
#include "game/playfield/Deactivator.hpp"

#include "engine/core/GameObject.hpp"

namespace huck {

void Deactivator::Deactivate() { gameObject().SetActive(false); }

}  // namespace huck
