#pragma once
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneSystem.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/InputField.hpp"

namespace engine {

class Button;
class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class RectTransform;
class Transform;

// Lays out the canvases, routes the primary pointer and typed text to the widgets (at the input step
// of the frame, before the game's updates) and paints the UI over the 3D scene.
//
// The layout is kept until something it depends on changes: the screen size, the scene's
// layoutVersion (layout nodes' transforms, activity, components, hierarchy), or a field read from a
// RectTransform, CanvasGroup, Button or Canvas (compared with what the last layout read).
//
// The UI takes the pointer before the game only over an interactable widget: game input asks
// IsPointerOverInteractable() or PointerConsumedThisFrame() and leaves such touches alone.
class UiSystem final : public SceneSystem, public OverlayPass {
public:
    explicit UiSystem(Scene& scene);

    void OnInput() override;
    void AppendOverlay(RenderFrame& frame) override;

    // Recomputes every rectangle for the scene's current screen size.
    void Layout();
    // Lays out again only if something the last layout read has changed.
    void EnsureLayout();
    // How many layouts have run (for tests and benchmarks).
    std::uint64_t layoutCount() const { return layoutCount_; }

    // Canvases join while enabled.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    // The pointer is over a button or input field that would take it.
    bool IsPointerOverInteractable() const { return overInteractable_; }
    // This frame's pointer press, hold or release belongs to a widget.
    bool PointerConsumedThisFrame() const { return consumed_; }
    InputField* focusedField() const;
    // The topmost raycast target under a screen point (pixels), after the last layout; null if none.
    Graphic* RaycastTopmost(const glm::vec2& screenPixels) const;

    // The graphics in drawing order, after the last layout.
    std::vector<Graphic*> drawOrder() const;

private:
    // What a CanvasGroup chain says about a subtree.
    struct Group {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    struct Item {
        Graphic* graphic;
        glm::mat3 toCanvas;
        float pixelsPerUnit;
        int layer;
        Group group;
        const Button* button;  // the nearest enabled button up the parent chain, for its tint
    };
    // What the last layout read from fields that change without the scene hearing of it.
    struct RectRead {
        const RectTransform* rt;
        glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        float pressScale;
        bool operator==(const RectRead&) const = default;
    };
    struct GroupRead {
        const CanvasGroup* group;
        float alpha;
        bool interactable, blocksRaycasts;
        bool operator==(const GroupRead&) const = default;
    };
    struct CanvasRead {
        const Canvas* canvas;
        glm::vec2 referenceResolution;
        int scaleMode;
        float matchWidthOrHeight;
        int sortingOrder;
        bool overrideSorting;
        bool operator==(const CanvasRead&) const = default;
    };
    static RectRead ReadRect(const RectTransform& rt);
    static GroupRead ReadGroup(const CanvasGroup& group);
    static CanvasRead ReadCanvas(const Canvas& canvas);
    bool LayoutCurrent() const;
    void SortCanvases();
    struct Layer {
        int sortingOrder;
        int sequence;
    };
    void LayoutNode(Transform& node, const RectTransform& parent, Canvas* canvas, int layer,
                    float pixelsPerUnit, const Group& group, const Button* button);
    Group Combine(const Group& parent, const GameObject& object);
    void Place(RectTransform& rt, const RectTransform& parent, float pixelsPerUnit, Canvas* canvas);
    void AddGraphics(GameObject& object, const RectTransform& rt, int layer, const Group& group,
                     const Button* button);
    const Item* HitItem(const glm::vec2& screenPixels) const;
    Component* SelectableAt(const glm::vec2& screenPixels, bool* interactable) const;

    std::vector<Canvas*> canvases_;  // enabled; in scene order once sorted
    bool laidOut_ = false;
    std::uint64_t laidOutAtVersion_ = 0;
    glm::ivec2 laidOutScreen_{0};
    std::uint64_t layoutCount_ = 0;
    std::vector<RectRead> rectsRead_;
    std::vector<GroupRead> groupsRead_;
    std::vector<CanvasRead> canvasesRead_;

    std::vector<Item> items_;
    std::vector<Layer> layers_;
    std::vector<std::size_t> order_;  // items_ indices in drawing order
    Ref<Button> pressed_;
    Ref<InputField> focused_;
    bool overInteractable_ = false;
    bool consumed_ = false;
    bool holding_ = false;
};

}  // namespace engine
