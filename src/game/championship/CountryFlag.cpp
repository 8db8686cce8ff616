/*
 * Draws a flag from coloured rectangles. Build makes the frame and all MAX_STRIPES stripe images
 * once, hidden; Paint then recolours, places and shows as many as the picture needs, so repainting
 * creates nothing and a flag stays an empty frame until the first Paint.
 */
#include "game/championship/CountryFlag.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {

CountryFlag& CountryFlag::Build(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    // The 10 added to the size is twice the 5 given to Stretch, so the cloth has the asked size
    // and the white frame shows around it: 72 by 48 gives a frame of 82 by 58.
    engine::Image& frame = UiKit::Box(scene, name, parent, UiKit::WHITE, engine::SpriteShape::RoundedRect,
                                      anchor, position, size + glm::vec2(10.0f));
    frame.cornerRadius = 8.0f;
    frame.shadowColor = UiKit::SHADOW;
    frame.shadowSoftness = 8.0f;
    CountryFlag& flag = frame.gameObject().AddComponent<CountryFlag>();
    flag.frame = &frame;
    engine::RectTransform& cloth = UiKit::Group(scene, "Cloth", frame.transform());
    cloth.Stretch(5.0f);
    for (int i = 0; i < MAX_STRIPES; ++i) {
        engine::Image& stripe = UiKit::Box(scene, "Stripe" + std::to_string(i), cloth.transform(), UiKit::WHITE,
                                           engine::SpriteShape::Rect, UiKit::CENTER, {0.0f, 0.0f}, {0.0f, 0.0f});
        stripe.gameObject().SetActive(false);
        flag.stripes.emplace_back(&stripe);
    }
    return flag;
}

void CountryFlag::Paint(const ChampionshipFlagPicture& picture) {
    const int count = std::min(static_cast<int>(picture.stripes.size()), MAX_STRIPES);
    shown_ = count;
    for (int i = 0; i < static_cast<int>(stripes.size()); ++i) {
        engine::Image* stripe = stripes[static_cast<std::size_t>(i)].Get();
        if (!stripe) continue;
        const bool used = i < count;
        stripe->gameObject().SetActive(used);
        if (!used) continue;
        stripe->color = picture.stripes[static_cast<std::size_t>(i)];
        engine::RectTransform& rt = *stripe->rectTransform();
        // With 3 stripes, stripe 1 covers 1/3 to 2/3 of the cloth. Stacked stripes are counted
        // from the top while anchors grow upwards, hence 1 - to and 1 - from. A count of 0 does
        // not get here, so there is no division by zero.
        const float from = static_cast<float>(i) / static_cast<float>(count);
        const float to = static_cast<float>(i + 1) / static_cast<float>(count);
        if (picture.verticalStripes)
            rt.SetAnchors({from, 0.0f}, {to, 1.0f});  // left to right
        else
            rt.SetAnchors({0.0f, 1.0f - to}, {1.0f, 1.0f - from});  // top to bottom
        rt.anchoredPosition = {0.0f, 0.0f};
        // A hair of overlap, so no seam of the frame shows between two stripes.
        rt.sizeDelta = picture.verticalStripes ? glm::vec2(1.0f, 0.0f) : glm::vec2(0.0f, 1.0f);
    }
}

}  // namespace huck
