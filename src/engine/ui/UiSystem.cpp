/*
 * Turns the canvases of a scene into a flat, sorted list of graphics, then uses that list both to
 * find what the pointer touches and to paint. Layout walks each root canvas downwards, and every
 * node gets its rectangle and matrix from its parent's finished ones. Items hold copies of
 * matrices and group values, so OnInput and AppendOverlay both call EnsureLayout before they use
 * the list. That check compares the recorded inputs of the last layout with their present values.
 * Painting goes through the order forwards and hit testing goes through it backwards, so what is
 * drawn last is hit first.
 */
#include "engine/ui/UiSystem.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

// Column 2 of the column-major matrix holds the translation for points written as (x, y, 1).
glm::mat3 Translate2(const glm::vec2& t) {
    glm::mat3 m(1.0f);
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

// Rotation about z and scale in x and y from the object's Transform.
glm::mat3 RotateScale2(const Transform& t) {
    // The angle is read off the direction of the rotated x axis. A quarter turn with scale (2, 3)
    // gives the columns (0, 2) and (-3, 0): the scale is applied first, then the rotation.
    const glm::quat q = t.localRotation();
    const glm::vec3 xAxis = q * glm::vec3(1.0f, 0.0f, 0.0f);
    const float angle = std::atan2(xAxis.y, xAxis.x);
    const glm::vec3 s = t.localScale();
    const float c = std::cos(angle), sn = std::sin(angle);
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(c * s.x, sn * s.x, 0.0f);
    m[1] = glm::vec3(-sn * s.y, c * s.y, 0.0f);
    return m;
}

}  // namespace

// Layout and LayoutCurrent both read through this function, so a field that Place starts to use
// must be added to RectRead as well, or a change to it would leave the old layout standing. The
// press scale counts as 1 without an enabled button, and a change in it brings a new layout.
UiSystem::RectRead UiSystem::ReadRect(const RectTransform& rt) {
    float pressScale = 1.0f;
    if (const Button* b = rt.GetComponent<Button>(); b && b->enabled()) pressScale = b->stateScale();
    return {&rt, rt.anchorMin, rt.anchorMax, rt.pivot, rt.anchoredPosition, rt.sizeDelta, pressScale};
}

UiSystem::GroupRead UiSystem::ReadGroup(const CanvasGroup& g) {
    return {&g, g.alpha, g.interactable, g.blocksRaycasts};
}

UiSystem::CanvasRead UiSystem::ReadCanvas(const Canvas& c) {
    return {&c, c.referenceResolution, static_cast<int>(c.scaleMode), c.matchWidthOrHeight, c.sortingOrder,
            c.overrideSorting};
}

// A canvas already in the list is not added twice, but the next EnsureLayout still runs a full
// layout.
void UiSystem::Register(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
    laidOut_ = false;
}

void UiSystem::Unregister(Canvas& canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
    laidOut_ = false;
}

// Scene order (roots in order, each tree depth first), as a walk over the whole scene would meet them.
// Sorted at each layout (which runs only after a change): a few canvases, and the order may have
// changed with a sibling index.
void UiSystem::SortCanvases() {
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    keyed.reserve(canvases_.size());
    for (Canvas* canvas : canvases_) {
        // The path holds the sibling indices from the root down, collected upwards and then
        // reversed. Vectors compare element by element with a prefix first, so {1} comes before
        // {1, 0}, which comes before {2}: a parent precedes its children.
        std::vector<int> path;
        for (const Transform* t = &canvas->transform(); t; t = t->parent()) path.push_back(t->GetSiblingIndex());
        std::reverse(path.begin(), path.end());
        keyed.emplace_back(std::move(path), canvas);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) canvases_[i] = keyed[i].second;
}

bool UiSystem::LayoutCurrent() const {
    const glm::ivec2 screen(scene().screenWidth(), scene().screenHeight());
    // This test has to come before the loops. They follow raw pointers kept from the last layout,
    // and removing a component or object moves layoutVersion, so the early return keeps them from
    // following pointers to things that are gone.
    if (!laidOut_ || laidOutAtVersion_ != scene().layoutVersion() || laidOutScreen_ != screen) return false;
    for (const RectRead& r : rectsRead_)
        if (!(ReadRect(*r.rt) == r)) return false;
    for (const GroupRead& g : groupsRead_)
        if (!(ReadGroup(*g.group) == g)) return false;
    for (const CanvasRead& c : canvasesRead_)
        if (!(ReadCanvas(*c.canvas) == c)) return false;
    return true;
}

void UiSystem::EnsureLayout() {
    if (!LayoutCurrent()) Layout();
}

// Alpha multiplies down the tree, so two nested groups at 0.5 give 0.25, while a false flag stays
// false for the whole subtree. Each enabled group is also recorded for LayoutCurrent.
UiSystem::Group UiSystem::Combine(const Group& parent, const GameObject& object) {
    Group g = parent;
    for (const CanvasGroup* cg : object.GetComponents<CanvasGroup>()) {
        if (!cg->enabled()) continue;
        groupsRead_.push_back(ReadGroup(*cg));
        g.alpha *= cg->alpha;
        g.interactable = g.interactable && cg->interactable;
        g.blocksRaycasts = g.blocksRaycasts && cg->blocksRaycasts;
    }
    return g;
}

// Registers this system as the render system's overlay, which is how AppendOverlay gets called.
UiSystem::UiSystem(Scene& scene) : SceneSystem(scene) { scene.GetSystem<RenderSystem>().SetOverlay(this); }

// Needs the parent's localRect_ and localToCanvas_ to be final, so parents are placed before their
// children.
void UiSystem::Place(RectTransform& rt, const RectTransform& parent, float pixelsPerUnit, Canvas* canvas) {
    const Rect pr = parent.localRect_;
    const glm::vec2 aMin = pr.min + rt.anchorMin * pr.size();
    const glm::vec2 aMax = pr.min + rt.anchorMax * pr.size();
    // The anchors span a part of the parent and sizeDelta is added to it. In a parent 1000 wide,
    // anchors 0 and 1 with sizeDelta -64 give 936; anchors both at 0.5 with sizeDelta 100 give
    // 100.
    const glm::vec2 size = aMax - aMin + rt.sizeDelta;
    const glm::vec2 pivotAt = aMin + (aMax - aMin) * rt.pivot + rt.anchoredPosition;
    // The rectangle is stored relative to the pivot, which becomes the local origin, so rotation
    // and scale turn about it. Width 100 with pivot 0.5 runs from -50 to 50.
    rt.localRect_ = {-rt.pivot * size, (glm::vec2(1.0f) - rt.pivot) * size};
    const Transform& t = rt.transform();
    glm::mat3 local = Translate2(pivotAt + glm::vec2(t.localPosition())) * RotateScale2(t);
    rectsRead_.push_back(ReadRect(rt));
    const float pressScale = rectsRead_.back().pressScale;
    // Multiplied on the right, the press scale acts in the element's own space about its pivot,
    // and children inherit it through localToCanvas_.
    if (pressScale != 1.0f)
        local =
            local * glm::mat3(glm::vec3(pressScale, 0, 0), glm::vec3(0, pressScale, 0), glm::vec3(0, 0, 1));
    rt.localToCanvas_ = parent.localToCanvas_ * local;
    rt.pixelsPerUnit_ = pixelsPerUnit;
    rt.canvas_ = canvas;
}

void UiSystem::Layout() {
    // The lists are emptied together because items refer to layers by index and order_ refers to
    // items by index. Pointers returned by HitItem end here too.
    ++layoutCount_;
    items_.clear();
    layers_.clear();
    rectsRead_.clear();
    groupsRead_.clear();
    canvasesRead_.clear();
    laidOut_ = true;
    laidOutAtVersion_ = scene().layoutVersion();
    laidOutScreen_ = glm::ivec2(scene().screenWidth(), scene().screenHeight());
    // A zero dimension counts as 1 so that the scale is not worked out from an empty screen.
    // laidOutScreen_ keeps the unclamped size, since LayoutCurrent compares it with the raw one.
    const glm::vec2 screen(std::max(1, scene().screenWidth()), std::max(1, scene().screenHeight()));
    SortCanvases();
    for (Canvas* canvas : canvases_) {
        if (!canvas->isActiveAndEnabled()) continue;
        canvasesRead_.push_back(ReadCanvas(*canvas));
        const Transform* parent = canvas->transform().parent();
        if (parent && parent->gameObject().GetComponentInParent<Canvas>())
            continue;  // nested: laid out with its root
        RectTransform* rt = canvas->GetComponent<RectTransform>();
        if (!rt) continue;
        canvas->scale_ = canvas->ScaleFor(screen);
        // The canvas measures the screen in its own units: 1080 x 1920 pixels at scale 0.5 make
        // 2160 x 3840 units.
        canvas->size_ = screen / canvas->scale_;
        rt->localRect_ = {glm::vec2(0.0f), canvas->size_};
        rt->localToCanvas_ = glm::mat3(1.0f);
        rt->pixelsPerUnit_ = canvas->scale_;
        rt->canvas_ = canvas;
        layers_.push_back({canvas->sortingOrder, static_cast<int>(layers_.size())});
        const Group group = Combine({}, canvas->gameObject());
        const Button* button = canvas->GetComponent<Button>();
        if (button && !button->enabled()) button = nullptr;
        // The root's own graphics go in before its children's, so they are drawn behind them.
        AddGraphics(canvas->gameObject(), *rt, static_cast<int>(layers_.size()) - 1, group, button);
        LayoutNode(canvas->transform(), *rt, canvas, static_cast<int>(layers_.size()) - 1, canvas->scale_,
                   group, button);
    }
    // Layers by sorting order (ties in scene order); inside a layer, hierarchy order.
    std::vector<int> layerRank(layers_.size());
    // byOrder lists layers from back to front and layerRank is its inverse. Sorting orders {5, 0,
    // 5, -1} give byOrder {3, 1, 0, 2} and ranks {2, 1, 3, 0}; the two fives keep scene order
    // because the sort is stable.
    std::vector<int> byOrder(layers_.size());
    std::iota(byOrder.begin(), byOrder.end(), 0);
    std::stable_sort(byOrder.begin(), byOrder.end(), [&](int a, int b) {
        return layers_[static_cast<std::size_t>(a)].sortingOrder <
               layers_[static_cast<std::size_t>(b)].sortingOrder;
    });
    for (std::size_t i = 0; i < byOrder.size(); ++i)
        layerRank[static_cast<std::size_t>(byOrder[i])] = static_cast<int>(i);
    order_.resize(items_.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    // Stability matters here: items were added in hierarchy order and must keep it within a layer.
    std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
        return layerRank[static_cast<std::size_t>(items_[a].layer)] <
               layerRank[static_cast<std::size_t>(items_[b].layer)];
    });
}

// Depth-first walk in which each child is placed, added to the list and then entered, so
// descendants are drawn over their ancestors within one layer.
void UiSystem::LayoutNode(Transform& node, const RectTransform& parent, Canvas* canvas, int layer,
                          float pixelsPerUnit, const Group& group, const Button* button) {
    for (Transform* child : node.children()) {
        GameObject& go = child->gameObject();
        if (!go.activeInHierarchy()) continue;
        RectTransform* rt = go.GetComponent<RectTransform>();
        if (!rt) continue;  // not a UI element: neither it nor its children are laid out
        Canvas* childCanvas = canvas;
        int childLayer = layer;
        if (Canvas* nested = go.GetComponent<Canvas>(); nested && nested->enabled()) {
            canvasesRead_.push_back(ReadCanvas(*nested));
            childCanvas = nested;
            // A nested canvas takes over the root's scale and size; its own scaling settings are
            // not applied.
            nested->scale_ = canvas->scale_;
            nested->size_ = canvas->size_;
            // With overrideSorting the subtree gets a layer of its own, ranked against all the
            // others by sortingOrder. Otherwise it stays in its parent's layer.
            if (nested->overrideSorting) {
                layers_.push_back({nested->sortingOrder, static_cast<int>(layers_.size())});
                childLayer = static_cast<int>(layers_.size()) - 1;
            }
        }
        Place(*rt, parent, pixelsPerUnit, childCanvas);
        const Group childGroup = Combine(group, go);
        const Button* childButton = go.GetComponent<Button>();
        // Without an enabled button of its own, the child carries on the nearest one above, so a
        // button's label refers to that button.
        if (!childButton || !childButton->enabled()) childButton = button;
        AddGraphics(go, *rt, childLayer, childGroup, childButton);
        LayoutNode(*child, *rt, childCanvas, childLayer, pixelsPerUnit, childGroup, childButton);
    }
}

void UiSystem::AddGraphics(GameObject& object, const RectTransform& rt, int layer, const Group& group,
                           const Button* button) {
    for (const auto& c : object.components()) {
        // The matrix is copied, so Place must already have run for this rectangle.
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) {
            items_.push_back({g, rt.localToCanvas_, rt.pixelsPerUnit_, layer, group, button});
        }
    }
}

InputField* UiSystem::focusedField() const { return focused_.Get(); }

std::vector<Graphic*> UiSystem::drawOrder() const {
    std::vector<Graphic*> out;
    out.reserve(order_.size());
    for (std::size_t i : order_) out.push_back(items_[i].graphic);
    return out;
}

// Tests from the front backwards and stops at the first match. The colour is read live, so a
// graphic faded to zero alpha stops catching the pointer without a new layout.
const UiSystem::Item* UiSystem::HitItem(const glm::vec2& screenPixels) const {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        const Item& item = items_[*it];
        const Graphic* g = item.graphic;
        if (!g->raycastTarget || !item.group.blocksRaycasts || g->color.a * item.group.alpha <= 0.0f)
            continue;
        const RectTransform* rt = g->rectTransform();
        if (rt && rt->ContainsScreenPoint(screenPixels)) return &item;
    }
    return nullptr;
}

Graphic* UiSystem::RaycastTopmost(const glm::vec2& screenPixels) const {
    const Item* item = HitItem(screenPixels);
    return item ? item->graphic : nullptr;
}

// The button or input field that owns the topmost target under the point: the first one on the
// target's object or up its parent chain.
Component* UiSystem::SelectableAt(const glm::vec2& screenPixels, bool* interactable) const {
    *interactable = false;
    const Item* hit = HitItem(screenPixels);
    if (!hit) return nullptr;
    // Only the topmost hit is followed upwards, so a raycast target with no widget above it hides
    // the buttons behind it. A widget that is not interactable is still returned, with the flag
    // false, and the search does not go on to its ancestors.
    for (const Transform* t = &hit->graphic->transform(); t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        if (Button* b = go.GetComponent<Button>(); b && b->enabled()) {
            *interactable = b->interactable && hit->group.interactable;
            return b;
        }
        if (InputField* f = go.GetComponent<InputField>(); f && f->enabled()) {
            *interactable = f->interactable && hit->group.interactable;
            return f;
        }
        if (go.GetComponent<Canvas>() && !t->parent()) break;
    }
    return nullptr;
}

void UiSystem::OnInput() {
    EnsureLayout();
    engine::Input& in = scene().input();
    const glm::vec2 pointer = in.pointerPosition();
    bool interactable = false;
    Component* over = SelectableAt(pointer, &interactable);
    overInteractable_ = over && interactable;
    consumed_ = false;

    if (in.GetPointerDown()) {
        InputField* field = overInteractable_ ? dynamic_cast<InputField*>(over) : nullptr;
        // A press anywhere but on the focused field ends its editing, including a press on empty
        // space, where field is null.
        if (InputField* current = focused_.Get(); current && current != field)
            current->DeactivateInputField();
        focused_ = field;
        if (field) field->ActivateInputField();
        Button* button = overInteractable_ ? dynamic_cast<Button*>(over) : nullptr;
        pressed_ = button;
        if (button) button->pressed_ = true;
        // Stays set until release, so the widget keeps the pointer even after it slides off.
        holding_ = overInteractable_;
        consumed_ = holding_;
    } else if (holding_) {
        consumed_ = true;
        // The pressed look follows the pointer: it drops when the pointer leaves the button and
        // returns when it comes back.
        if (Button* b = pressed_.Get()) b->pressed_ = over == b && interactable;
    }
    // Not an else branch, so a press and release within one frame still make a click.
    if (in.GetPointerUp() && holding_) {
        consumed_ = true;
        holding_ = false;
        // The held press is cleared before the listener runs, so code called by onClick finds no
        // press in progress.
        Ref<Button> released = pressed_;
        pressed_.Reset();
        if (Button* b = released.Get()) {
            b->pressed_ = false;
            // A click needs the release over the same button that was pressed, with that button
            // still interactable and active.
            if (over == b && interactable && b->isActiveAndEnabled()) b->onClick.Invoke();
        }
    }

    // Typed text goes to the focused field.
    InputField* field = focused_.Get();
    // Focus can also end from outside, or the field can be switched off; typing must then no
    // longer reach it.
    if (field && (!field->isFocused() || !field->isActiveAndEnabled())) {
        focused_.Reset();
        field = nullptr;
    }
    if (field) {
        field->ApplyTyping(in.inputString(), in.GetKeyDown(KeyCode::Backspace),
                           in.GetKeyDown(KeyCode::Return));
        // ApplyTyping may itself end the editing, so the reference is dropped in the same frame.
        if (!field->isFocused()) focused_.Reset();
    }
}

void UiSystem::AppendOverlay(RenderFrame& frame) {
    // Game updates run after OnInput and may have moved or removed elements, so the layout is
    // checked again before painting.
    EnsureLayout();
    // The field being edited shows its caret.
    InputField* field = focused_.Get();
    Text* editing = field && field->isFocused() ? field->textComponent.Get() : nullptr;
    const double realTime = scene().time().unscaledTime;
    for (std::size_t i : order_) {
        const Item& item = items_[i];
        // The canvas matrix applies first and the scale to pixels second: at 0.5 pixels per unit,
        // canvas point (200, 100) lands on (100, 50).
        const glm::mat3 toPixels = glm::mat3(glm::vec3(item.pixelsPerUnit, 0, 0),
                                             glm::vec3(0, item.pixelsPerUnit, 0), glm::vec3(0, 0, 1)) *
                                   item.toCanvas;
        // A button tints its target graphic.
        glm::vec4 tintColor = item.button && item.button->target() == item.graphic ? item.button->stateTint()
                                                                                 : glm::vec4(1.0f);
        // Group alpha fades every graphic, while the button's tint reaches only its target, so a
        // label keeps its colour when its button is tinted.
        tintColor.a *= item.group.alpha;
        if (tintColor.a <= 0.0f) continue;
        UiPaint paint{frame.ui, toPixels, tintColor, realTime};
        auto* text = dynamic_cast<Text*>(item.graphic);
        if (text) {
            // The caret flag is set just for this Paint call and cleared after it, so no label
            // keeps a caret once editing has moved on.
            text->showCaret_ = text == editing;
            if (field) text->caretColor_ = field->caretColor;
        }
        item.graphic->Paint(paint);
        if (text) text->showCaret_ = false;
    }
}

}  // namespace engine
