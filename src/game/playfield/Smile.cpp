/*
 * Draws picture and caption independently, so any pairing can occur and a showing may repeat the
 * last; an unset reference or an empty list leaves that half unchanged.
 */
#include "game/playfield/Smile.hpp"

#include "engine/core/Scene.hpp"
#include "engine/device/Random.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace huck {

void Smile::UpdateSmile() {
    engine::Random& random = scene().random();
    if (smileImage && !smileSprites.empty())
        smileImage->shape =
            smileSprites[static_cast<std::size_t>(random.Range(0, static_cast<int>(smileSprites.size())))];
    if (smileText && !smileWords.empty())
        smileText->text =
            smileWords[static_cast<std::size_t>(random.Range(0, static_cast<int>(smileWords.size())))];
}

}  // namespace huck
