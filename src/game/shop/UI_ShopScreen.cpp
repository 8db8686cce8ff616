/*
 * Builds the shop's widget tree and runs its logic: which section is open, what the next random
 * unlock costs, wearing an owned item, and the roulette that wins a new one. UpdateSections
 * chooses the open section and stores it in currentSectionOpened, which the price, button and
 * roulette code then read, so it has to run before them. An unlock has two halves: Commit writes
 * the win and takes the money at once, and Land later brings the screen in line with it. The
 * roulette between them is only a show, which is why it can be cut short without changing the
 * result.
 */
#include "game/shop/UI_ShopScreen.hpp"

#include <algorithm>

#include "engine/core/Scene.hpp"
#include "engine/device/Log.hpp"
#include "engine/device/Random.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/ClothingState.hpp"
#include "game/data/GameData.hpp"
#include "game/publisher/Velkor.hpp"
#include "game/settings/AudioManager.hpp"
#include "game/settings/HapticManager.hpp"
#include "game/shop/ClothColorManager.hpp"
#include "game/shop/MoneyPanels.hpp"
#include "game/shop/ShopPreviewFigure.hpp"
#include "game/shop/ShopSlots.hpp"
#include "game/shop/UI_GetMoneyShop.hpp"
#include "game/shop/UI_ShopItemButton.hpp"
#include "game/shop/UI_ShopSectionButton.hpp"
#include "game/shop/UI_ShopSectionUnlockCondition.hpp"
#include "game/shop/UI_UnlockRandomShopButton.hpp"
#include "game/shop/UnlockShopSectionsManager.hpp"
#include "game/uikit/GameIcons.hpp"
#include "game/uikit/UiKit.hpp"

namespace huck {
namespace {

using engine::SpriteShape;
constexpr const char* MODULE = "shop";
// Indexed by the numeric value of ShopSection, so the names must stay in the order of that enum.
constexpr const char* SECTION_NAMES[SHOP_SECTION_COUNT] = {"BODY", "SHORTS", "SHIRT", "BOOTS", "CAP", "GLOVES"};

constexpr glm::vec4 TAB_OPEN{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 TAB_CLOSED{1.0f, 1.0f, 1.0f, 0.16f};
constexpr glm::vec4 FRAME_UNLOCKED{0.78f, 0.83f, 0.95f, 1.0f};
constexpr glm::vec4 FRAME_PICKED{0.2f, 0.78f, 0.45f, 1.0f};
constexpr glm::vec4 FRAME_ROULETTE{1.0f, 0.8f, 0.1f, 1.0f};
constexpr float ITEM_SIZE = 232.0f;
// Distance from centre to centre, which leaves 22 between neighbouring cells. Three cells span 2 *
// 254 + 232 = 740, which fits the 820 by 790 card that Build makes.
constexpr float ITEM_STEP = 254.0f;

// Finds the object that plays Role on first use and keeps it in the field. The field holds a plain
// Component, so it is cast back to Role on each call. When nothing is found the field stays empty,
// the result is null and the next call searches again; callers therefore go through this function
// and test the result instead of reading the field.
template <class Role>
Role* FindRole(engine::Ref<engine::Component>& field, engine::Component& self) {
    if (!field) field = dynamic_cast<engine::Component*>(self.scene().FindObjectOfType<Role>());
    return dynamic_cast<Role*>(field.Get());
}

engine::Image& Frame(engine::Scene& scene, const char* name, engine::Transform& parent, const glm::vec4& colour,
                     float size) {
    engine::Image& frame = UiKit::Box(scene, name, parent, colour, SpriteShape::RoundedRect, UiKit::CENTER,
                                      {0.0f, 0.0f}, {size, size});
    frame.cornerRadius = 44.0f;
    frame.gameObject().SetActive(false);
    return frame;
}

// Builds one grid cell and wires its parts into the item component. Cells go in rows of three
// around the centre of the card: index 0 lands at (-254, 254), index 4 at (0, 0) and index 5 at
// (254, 0).
UI_ShopItemButton& BuildItem(engine::Scene& scene, engine::Transform& grid, UI_ShopSectionButton& section, int index) {
    const float x = ITEM_STEP * static_cast<float>(index % 3 - 1);
    const float y = -ITEM_STEP * static_cast<float>(index / 3 - 1);
    engine::Button& button =
        UiKit::PillButton(scene, "Item" + std::to_string(index), grid, "", UiKit::CLEAR_TARGET, UiKit::CLEAR_TARGET,
                          UiKit::CENTER, {x, y}, {ITEM_SIZE, ITEM_SIZE}, {});
    // The pill itself only catches presses. Its colours are clear, and shadow and outline are
    // removed so that just the face and the frames below are seen.
    engine::Image& hit = *button.GetComponent<engine::Image>();
    hit.shadowColor = glm::vec4(0.0f);
    hit.outlineWidth = 0.0f;
    engine::Transform& t = button.transform();
    UI_ShopItemButton& item = button.gameObject().AddComponent<UI_ShopItemButton>();
    item.index = index;
    item.section = &section;
    item.strokeUnlocked = &Frame(scene, "StrokeUnlocked", t, FRAME_UNLOCKED, ITEM_SIZE).gameObject();
    item.strokePicked = &Frame(scene, "StrokePicked", t, FRAME_PICKED, ITEM_SIZE).gameObject();
    // Ten units larger than the other frames, so it reaches 5 past the cell on each side, and its
    // shadow has no offset so that it glows evenly around the cell.
    engine::Image& roulette = Frame(scene, "StrokePickedForUnlock", t, FRAME_ROULETTE, ITEM_SIZE + 10.0f);
    roulette.shadowColor = {1.0f, 0.75f, 0.1f, 0.8f};
    roulette.shadowOffset = {0.0f, 0.0f};
    roulette.shadowSoftness = 18.0f;
    item.strokePickedForUnlock = &roulette.gameObject();
    engine::Image& face = UiKit::Box(scene, "Face", t, {0.9f, 0.92f, 0.97f, 1.0f}, SpriteShape::RoundedRect,
                                     UiKit::CENTER, {0.0f, 0.0f}, {ITEM_SIZE - 24.0f, ITEM_SIZE - 24.0f});
    face.cornerRadius = 34.0f;
    face.useGradient = true;
    face.gradientTopColor = UiKit::WHITE;
    // Parent of the swatch, its trim, the no-garment cross and the rendered picture, so that
    // UpdateButtonState can hide them all with one switch while the item is locked.
    engine::RectTransform& image = UiKit::Element(scene, "ItemImage", t, UiKit::CENTER, {0.0f, 0.0f}, {150.0f, 150.0f});
    engine::Image& trim = UiKit::Box(scene, "Trim", image.transform(), UiKit::WHITE, SpriteShape::Circle, UiKit::CENTER,
                                     {0.0f, 0.0f}, {150.0f, 150.0f});
    trim.shadowColor = UiKit::SHADOW;
    trim.shadowOffset = {0.0f, -6.0f};
    trim.shadowSoftness = 10.0f;
    engine::Image& swatch = UiKit::Box(scene, "Swatch", image.transform(), UiKit::WHITE, SpriteShape::Circle,
                                       UiKit::CENTER, {0.0f, 0.0f}, {120.0f, 120.0f});
    swatch.useGradient = true;
    engine::Image& none = UiKit::Box(scene, "None", image.transform(), UiKit::SOFT_INK, SpriteShape::Cross,
                                     UiKit::CENTER, {0.0f, 0.0f}, {90.0f, 90.0f});
    none.gameObject().SetActive(false);
    // Stays hidden until the item is given a texture, which then replaces the swatch. At 202 wide
    // it overflows its 150 parent but still fits inside the 208 face.
    engine::Image& picture = UiKit::Box(scene, "Picture", image.transform(), UiKit::WHITE, SpriteShape::Picture,
                                        UiKit::CENTER, {0.0f, 0.0f}, {ITEM_SIZE - 30.0f, ITEM_SIZE - 30.0f});
    picture.gameObject().SetActive(false);
    item.itemPicture = &picture;
    item.itemImage = &image.gameObject();
    item.itemImagePic = &swatch;
    item.itemImageTrim = &trim;
    item.itemNone = &none.gameObject();
    engine::Image& shade = UiKit::Box(scene, "LockedMark", t, {0.16f, 0.2f, 0.38f, 0.9f}, SpriteShape::RoundedRect,
                                      UiKit::CENTER, {0.0f, 0.0f}, {ITEM_SIZE - 24.0f, ITEM_SIZE - 24.0f});
    shade.cornerRadius = 34.0f;
    shade.useGradient = true;
    shade.gradientTopColor = {0.26f, 0.32f, 0.55f, 0.9f};
    UiKit::Box(scene, "Lock", shade.transform(), {1.0f, 1.0f, 1.0f, 0.85f}, SpriteShape::Lock, UiKit::CENTER,
               {0.0f, 0.0f}, {96.0f, 96.0f});
    item.lockedMark = &shade.gameObject();
    engine::Image& burst = UiKit::Box(scene, "UnlockParticle", t, {1.0f, 0.85f, 0.3f, 0.9f}, SpriteShape::Glow,
                                      UiKit::CENTER, {0.0f, 0.0f}, {ITEM_SIZE * 1.6f, ITEM_SIZE * 1.6f});
    burst.additive = true;
    burst.gameObject().SetActive(false);
    item.unlockParticle = &burst;
    // The listener holds a Ref and tests it at each press instead of keeping a bare pointer to the
    // item.
    button.onClick.AddListener([ref = engine::Ref<UI_ShopItemButton>(&item)] {
        if (UI_ShopItemButton* i = ref.Get()) i->ShopButtonPressed();
    });
    // Has to come after the marks and frames are assigned, because it switches them through the
    // item's fields and skips those that are empty.
    item.UpdateButtonState(ShopItemState::Locked);
    return item;
}

// Builds one section: its tab with three faces (open, closed, locked) and its own grid of items.
// Tabs are centred on the row by subtracting 2.5, the middle of 0 to 5, so tab 0 sits at x = -430
// and tab 5 at x = 430, with 12 between tabs.
UI_ShopSectionButton& BuildSection(engine::Scene& scene, engine::Transform& tabs, engine::Transform& grids,
                                   UI_ShopScreen& shop, ShopSection section) {
    const int i = static_cast<int>(section);
    const float x = 172.0f * (static_cast<float>(i) - 2.5f);
    engine::Button& tab = UiKit::PillButton(scene, std::string("Section") + SECTION_NAMES[i], tabs, "",
                                            TAB_CLOSED, TAB_CLOSED, UiKit::CENTER, {x, 0.0f}, {160.0f, 150.0f}, {});
    engine::Image& tabFace = *tab.GetComponent<engine::Image>();
    tabFace.cornerRadius = 36.0f;
    tabFace.shadowColor = glm::vec4(0.0f);
    tabFace.outlineColor = {1.0f, 1.0f, 1.0f, 0.3f};
    engine::Transform& t = tab.transform();
    UI_ShopSectionButton& button = tab.gameObject().AddComponent<UI_ShopSectionButton>();
    button.shopScreenUI = &shop;
    button.section = section;

    engine::Image& open = UiKit::Box(scene, "PickedIcon", t, TAB_OPEN, SpriteShape::RoundedRect, UiKit::CENTER,
                                     {0.0f, 0.0f}, {160.0f, 150.0f});
    open.cornerRadius = 36.0f;
    open.useGradient = true;
    open.color = {0.88f, 0.92f, 1.0f, 1.0f};
    open.gradientTopColor = UiKit::WHITE;
    open.shadowColor = UiKit::SHADOW;
    open.shadowSoftness = 14.0f;
    UiKit::Label(scene, "Name", open.transform(), SECTION_NAMES[i], 36.0f, UiKit::INK, UiKit::CENTER, {0.0f, 0.0f},
                 {150.0f, 60.0f})
        .shadowColor = glm::vec4(0.0f);
    button.pickedIcon = &open.gameObject();
    engine::RectTransform& closed = UiKit::Element(scene, "UnPickedIcon", t, UiKit::CENTER, {0.0f, 0.0f}, {160.0f, 150.0f});
    UiKit::Label(scene, "Name", closed.transform(), SECTION_NAMES[i], 36.0f, UiKit::WHITE, UiKit::CENTER,
                 {0.0f, 0.0f}, {150.0f, 60.0f});
    button.unPickedIcon = &closed.gameObject();

    // Locked: the name dims under a padlock; the next one to open also shows how far it has come.
    engine::Image& locked = UiKit::Box(scene, "LockedIcon", t, {0.1f, 0.14f, 0.32f, 1.0f}, SpriteShape::RoundedRect,
                                       UiKit::CENTER, {0.0f, 0.0f}, {160.0f, 150.0f});
    locked.cornerRadius = 36.0f;
    locked.useGradient = true;
    locked.gradientTopColor = {0.2f, 0.26f, 0.5f, 1.0f};
    locked.outlineColor = UiKit::WHITE;
    UiKit::Box(scene, "Lock", locked.transform(), {1.0f, 1.0f, 1.0f, 0.9f}, SpriteShape::Lock, UiKit::CENTER,
               {0.0f, 26.0f}, {52.0f, 52.0f});
    UiKit::Label(scene, "LockedName", locked.transform(), SECTION_NAMES[i], 28.0f, {1.0f, 1.0f, 1.0f, 0.55f},
                 UiKit::CENTER, {0.0f, -36.0f}, {150.0f, 40.0f});
    button.progressText = &UiKit::Label(scene, "Progress", locked.transform(), "0%", 30.0f, UiKit::YELLOW,
                                        UiKit::CENTER, {0.0f, -22.0f}, {140.0f, 40.0f});
    engine::Image& track = UiKit::Box(scene, "ProgressTrack", locked.transform(), {1.0f, 1.0f, 1.0f, 0.25f},
                                      SpriteShape::RoundedRect, UiKit::CENTER, {0.0f, -52.0f}, {120.0f, 14.0f});
    track.cornerRadius = 7.0f;
    engine::Image& bar = UiKit::Box(scene, "ProgressBar", track.transform(), UiKit::YELLOW, SpriteShape::RoundedRect,
                                    UiKit::CENTER, {0.0f, 0.0f}, {120.0f, 14.0f});
    bar.cornerRadius = 7.0f;
    bar.fillMethod = engine::FillMethod::Horizontal;
    button.progressBar = &bar;
    button.lockedIcon = &locked.gameObject();

    engine::RectTransform& grid = UiKit::Group(scene, std::string("Items") + SECTION_NAMES[i], grids);
    // Items are added in index order, so an item's place in this list equals its index. Land
    // depends on that when it looks up the won item by landingIndex.
    for (int k = 0; k < ShopContent::ITEMS_PER_SECTION; ++k) button.items.emplace_back(&BuildItem(scene, grid.transform(), button, k));
    button.sectionItems = &grid.gameObject();
    // Grids of all sections lie on the same card, so each one starts hidden and waits for the
    // section update to show the open one.
    grid.gameObject().SetActive(false);
    button.ShowProgress(false, 0.0f);
    tab.onClick.AddListener([ref = engine::Ref<UI_ShopSectionButton>(&button)] {
        if (UI_ShopSectionButton* b = ref.Get()) b->SectionPressed();
    });
    return button;
}

}  // namespace

// Creates the whole shop under the canvas and returns the screen together with its close button.
// No listener is put on the close button here, so the caller has to connect it. The screen
// component sits on the host, while the visible content hangs under a separate child, ShopTab,
// which is what ActivateTab switches.
UI_ShopScreen::Parts UI_ShopScreen::Build(engine::Scene& scene, engine::Transform& canvas, const ShopContent& content) {
    engine::GameObject& host = UiKit::Host(scene, "Shop", canvas);
    UI_ShopScreen& shop = host.AddComponent<UI_ShopScreen>();
    shop.prices = content.prices;
    shop.roulette = content.roulette;
    engine::RectTransform& tab = UiKit::Group(scene, "ShopTab", host.transform());
    engine::Transform& t = tab.transform();
    engine::Image& back = UiKit::Cover(scene, "Back", t, {0.08f, 0.14f, 0.36f, 1.0f});
    back.useGradient = true;
    back.gradientTopColor = {0.2f, 0.4f, 0.85f, 1.0f};
    back.raycastTarget = true;
    UiKit::Label(scene, "Title", t, "SHOP", 96.0f, UiKit::WHITE, UiKit::TOP, {0.0f, -100.0f}, {500.0f, 130.0f});
    engine::Button& close = UiKit::PillButton(scene, "Close", t, "", UiKit::RED, UiKit::RED_TOP, UiKit::TOP_LEFT,
                                              {110.0f, -100.0f}, {120.0f, 120.0f}, {});
    UiKit::Box(scene, "Cross", close.transform(), UiKit::WHITE, SpriteShape::Cross, UiKit::CENTER, {0.0f, 0.0f},
               {56.0f, 56.0f});

    // The preview stage, with the get-money video at its corner.
    engine::Image& stage = UiKit::Box(scene, "Stage", t, {0.55f, 0.66f, 0.95f, 0.55f}, SpriteShape::RoundedRect,
                                      UiKit::TOP, {0.0f, -470.0f}, {1000.0f, 540.0f});
    stage.cornerRadius = 60.0f;
    stage.useGradient = true;
    stage.gradientTopColor = {0.86f, 0.9f, 1.0f, 0.7f};
    shop.demonstrationClothing = &ShopPreviewFigure::Build(scene, stage.transform());
    engine::Button& get = UiKit::PillButton(scene, "GetMoney", t, "+$100", UiKit::GREEN, UiKit::GREEN_TOP,
                                            UiKit::TOP_RIGHT, {-190.0f, -680.0f}, {300.0f, 110.0f}, {}, 54.0f);
    engine::Text& getLabel = UiKit::TextOf(get);
    getLabel.rectTransform()->Stretch(0.0f);
    // Moves the caption 28 to the right to make room for the triangle at x = -100.
    getLabel.rectTransform()->anchoredPosition = {28.0f, 0.0f};
    UiKit::Box(scene, "Video", get.transform(), UiKit::WHITE, SpriteShape::Triangle, UiKit::CENTER,
               {-100.0f, 0.0f}, {46.0f, 46.0f});
    UI_GetMoneyShop& getMoney = get.gameObject().AddComponent<UI_GetMoneyShop>();
    getMoney.shopScreen = &shop;
    engine::Text& splash = UiKit::Label(scene, "MoneySplash", t, "+$100", 70.0f, UiKit::YELLOW, UiKit::TOP_RIGHT,
                                        {-190.0f, -590.0f}, {320.0f, 100.0f});
    splash.gameObject().SetActive(false);
    getMoney.getMoneyParticle = &splash;
    get.onClick.AddListener([ref = engine::Ref<UI_GetMoneyShop>(&getMoney)] {
        if (UI_GetMoneyShop* g = ref.Get()) g->GetMoneyButtonPressed();
    });
    shop.getMoneyButton = &getMoney;

    // Section tabs over the grid card; each section keeps its own grid on the card.
    engine::RectTransform& tabs = UiKit::Element(scene, "Sections", t, UiKit::TOP, {0.0f, -836.0f}, {1040.0f, 150.0f});
    engine::Image& card = UiKit::Box(scene, "Grid", t, {1.0f, 1.0f, 1.0f, 0.12f}, SpriteShape::RoundedRect, UiKit::TOP,
                                     {0.0f, -1320.0f}, {820.0f, 790.0f});
    card.cornerRadius = 56.0f;
    // The list is later indexed by section value (WinFreeItem, UnlockItem), and UpdateSections
    // compares positions in it with the next section to open. ALL_SHOP_SECTIONS must therefore run
    // in enum order.
    for (const ShopSection section : ALL_SHOP_SECTIONS)
        shop.sectionButtons.emplace_back(&BuildSection(scene, tabs.transform(), card.transform(), shop, section));

    // Below the grid: the unlock-random button, or what opens the section, or that all is unlocked.
    engine::RectTransform& unlockGroup = UiKit::Group(scene, "UnlockButtons", t);
    engine::Button& unlock = UiKit::PillButton(scene, "UnlockRandom", unlockGroup.transform(), "", UiKit::GREEN,
                                               UiKit::GREEN_TOP, UiKit::BOTTOM, {0.0f, 112.0f}, {760.0f, 156.0f}, {});
    UiKit::Label(scene, "Caption", unlock.transform(), "UNLOCK RANDOM", 52.0f, UiKit::WHITE, UiKit::CENTER,
                 {-90.0f, 0.0f}, {440.0f, 80.0f});
    engine::Image& pricePill = UiKit::Box(scene, "PricePill", unlock.transform(), {0.02f, 0.1f, 0.1f, 0.28f},
                                          SpriteShape::RoundedRect, UiKit::CENTER, {250.0f, 0.0f}, {210.0f, 100.0f});
    pricePill.cornerRadius = 50.0f;
    UiKit::Box(scene, "Coin", pricePill.transform(), UiKit::YELLOW, GameIcons::Of(scene).coin, UiKit::CENTER, {-66.0f, 0.0f},
               {56.0f, 56.0f});
    engine::Text& price = UiKit::Label(scene, "Price", pricePill.transform(), "$0", 48.0f, UiKit::WHITE, UiKit::CENTER,
                                       {26.0f, 0.0f}, {140.0f, 70.0f});
    engine::Image& padlock = UiKit::Box(scene, "LockImage", unlock.transform(), UiKit::WHITE, SpriteShape::Lock,
                                        UiKit::CENTER, {-330.0f, 0.0f}, {60.0f, 60.0f});
    padlock.gameObject().SetActive(false);
    // The button component gets its parts by hand, including the normal green of the pill, so that
    // it has a colour to return to when the price can be paid.
    UI_UnlockRandomShopButton& random = unlock.gameObject().AddComponent<UI_UnlockRandomShopButton>();
    random.priceText = &price;
    random.button = &unlock;
    random.pill = unlock.GetComponent<engine::Image>();
    random.lockImage = &padlock.gameObject();
    random.pillEnough = UiKit::GREEN;
    random.pillEnoughTop = UiKit::GREEN_TOP;
    unlock.onClick.AddListener([ref = engine::Ref<UI_ShopScreen>(&shop)] {
        if (UI_ShopScreen* s = ref.Get()) s->UnlockRandomButtonPressed();
    });
    shop.unlockRandomButton = &random;
    shop.unlockButtons = &unlockGroup.gameObject();

    engine::Text& done = UiKit::Label(scene, "AllUnlocked", t, "ALL ITEMS UNLOCKED", 52.0f, {1.0f, 1.0f, 1.0f, 0.8f},
                                      UiKit::BOTTOM, {0.0f, 112.0f}, {800.0f, 90.0f});
    done.gameObject().SetActive(false);
    shop.allUnlocked = &done.gameObject();

    engine::Image& conditionCard = UiKit::Box(scene, "Condition", t, {0.02f, 0.06f, 0.2f, 0.45f},
                                              SpriteShape::RoundedRect, UiKit::BOTTOM, {0.0f, 112.0f}, {900.0f, 170.0f});
    conditionCard.cornerRadius = 50.0f;
    UI_ShopSectionUnlockCondition& condition = conditionCard.gameObject().AddComponent<UI_ShopSectionUnlockCondition>();
    condition.conditionText = &UiKit::Label(scene, "ConditionText", conditionCard.transform(),
                                            "WIN A MATCH, WATCH A VIDEO TO OPEN", 38.0f, UiKit::WHITE, UiKit::CENTER,
                                            {0.0f, 40.0f}, {840.0f, 60.0f});
    engine::Image& track = UiKit::Box(scene, "Track", conditionCard.transform(), {1.0f, 1.0f, 1.0f, 0.22f},
                                      SpriteShape::RoundedRect, UiKit::CENTER, {-70.0f, -32.0f}, {620.0f, 40.0f});
    track.cornerRadius = 20.0f;
    engine::Image& fill = UiKit::Box(scene, "PercentLoadBar", track.transform(), UiKit::YELLOW, SpriteShape::RoundedRect,
                                     UiKit::CENTER, {0.0f, 0.0f}, {620.0f, 40.0f});
    fill.cornerRadius = 20.0f;
    fill.fillMethod = engine::FillMethod::Horizontal;
    condition.percentLoadBar = &fill;
    condition.percentText = &UiKit::Label(scene, "Percent", conditionCard.transform(), "0%", 50.0f, UiKit::YELLOW,
                                          UiKit::CENTER, {330.0f, -32.0f}, {160.0f, 70.0f});
    condition.conditionTab = &conditionCard.gameObject();
    conditionCard.gameObject().SetActive(false);
    shop.condition = &condition;

    shop.shopScreenTab = &tab.gameObject();
    // The shop starts closed; the tabs, prices and preview are filled in by ActivateTab(true).
    tab.gameObject().SetActive(false);
    return {&shop, &close};
}

void UI_ShopScreen::Awake() {
    if (!gameData) gameData = FindObjectOfType<GameData>();
    FindRole<MoneyCounter>(moneyCounter, *this);
    FindRole<NeedMoneyPrompt>(needMoney, *this);
}

// Opens or closes the shop. Opening refreshes everything from the saved data, and in this order:
// UpdateSections sets the open section, which CheckUnlockButtonsNeed then reads to choose the
// bottom controls and work out the price. Closing first finishes a running roulette, then hides
// the prompt and the tab.
void UI_ShopScreen::ActivateTab(bool enable) {
    if (!enable) {
        // A run cut short by leaving: everything was decided and saved at its start, so it lands now.
        if (RouletteRunning()) {
            // The routine must stop before Land, or it would go on moving the highlight and land a
            // second time.
            StopRoutine(rouletteRoutine);
            Land();
        }
        if (auto* prompt = FindRole<NeedMoneyPrompt>(needMoney, *this)) prompt->HideNeedMoney();
    }
    if (shopScreenTab) shopScreenTab->SetActive(enable);
    if (!enable) return;
    UpdateSections();
    UpdateDemonstrationPuppet();
    CheckUnlockButtonsNeed();
    RefreshMoney();
}

// Opens the shop with a free item in the section that was opened last. With a next section of 3
// the prize comes from section 2. Without game data or a manager, next is 0, which fails the test
// below, so the shop merely opens as usual.
void UI_ShopScreen::RewardedOpening() {
    const UnlockShopSectionsManager* sections = gameData ? gameData->UnlockShopSectionsManager().Get() : nullptr;
    const int next = sections ? sections->NextUnlockingSection() : 0;
    // The section just opened is the one before the next to open; the body is open from the start.
    if (next >= 2 && next - 1 < SHOP_SECTION_COUNT) {
        WinFreeItem(static_cast<ShopSection>(next - 1));
    } else {
        engine::Log::Warning(MODULE, "opened for a reward, but no section has been opened by one");
        ActivateTab(true);
    }
}

// Opens the shop on the given section and starts a free unlock there. The shop is open afterwards
// even when the result is false, which means the section is not open for picking, a roulette is
// already running, or nothing in it is locked.
bool UI_ShopScreen::WinFreeItem(ShopSection section) {
    const auto i = static_cast<std::size_t>(section);
    if (i < sectionButtons.size() && sectionButtons[i]) {
        CurrentSection = section;
        currentSectionOpened = sectionButtons[i];
    }
    // Refreshes the section states for the new CurrentSection, and the checks below read them.
    // Testing before this call would judge the section by its old state.
    ActivateTab(true);
    UI_ShopSectionButton* open = currentSectionOpened.Get();
    if (!open || open->section != section || open->state != ShopSectionState::Picked || RouletteRunning()) return false;
    // The count below is taken from the section's list of locked items, so that list is rebuilt
    // first.
    open->UpdateLockedItems();
    if (open->LockedItemsCount() == 0) return false;
    UnlockRandomButtonPressed(true);
    return true;
}

void UI_ShopScreen::SectionPressed(ShopSection section) {
    CurrentSection = section;
    UpdateSections();
    CheckUnlockButtonsNeed();
}

// Gives each tab its state from two numbers: the section being viewed and the next one to open.
// With next = 3 and section 1 in view, tabs 0 and 2 are Unlocked, 1 is Picked, 3 is Pending, and 4
// and 5 are Locked. Viewing tab 3 instead makes it PendingPicked and brings up the condition card.
void UI_ShopScreen::UpdateSections() {
    const UnlockShopSectionsManager* sections = gameData ? gameData->UnlockShopSectionsManager().Get() : nullptr;
    // Without a manager the answer is 1, so section 0 still counts as open.
    const int next = sections ? sections->NextUnlockingSection() : 1;
    const float progress = gameData ? gameData->userData.sectionUnlockProgress : 0.0f;
    // Hidden first and turned on again in the loop only if the viewed section is the next to open,
    // so the card does not linger after a switch to another tab.
    if (condition) condition->ActivateTab(false);
    for (std::size_t i = 0; i < sectionButtons.size(); ++i) {
        UI_ShopSectionButton* button = sectionButtons[i].Get();
        if (!button) continue;
        const int at = static_cast<int>(i);
        ShopSectionState state;
        if (button->section == CurrentSection) {
            state = at == next ? ShopSectionState::PendingPicked : ShopSectionState::Picked;
            if (at == next && condition) condition->ActivateTab(true);
            // The one place that follows CurrentSection for all sections; prices, the locked count
            // and the roulette work on this reference, so a change of CurrentSection takes effect
            // only after this method has run.
            currentSectionOpened = button;
        } else {
            state = at == next ? ShopSectionState::Pending
                               : at < next ? ShopSectionState::Unlocked : ShopSectionState::Locked;
        }
        button->UpdateSectionState(state);
        button->ShowProgress(at == next, progress);
    }
}

void UI_ShopScreen::UpdateDemonstrationPuppet() {
    const ClothColorManager* colors = gameData ? gameData->ClothColorManager().Get() : nullptr;
    if (demonstrationClothing && gameData && colors)
        demonstrationClothing->UpdateClothing(gameData->UserClothingState(), colors->ColorContainers());
}

// Chooses what stands below the grid. An open section with locked items shows the unlock button,
// one with none left shows the all-unlocked label, and a section that is not Picked shows neither.
// The price is worked out only when the button is shown.
void UI_ShopScreen::CheckUnlockButtonsNeed() {
    UI_ShopSectionButton* open = currentSectionOpened.Get();
    const bool picked = open && open->state == ShopSectionState::Picked;
    if (picked) open->UpdateLockedItems();
    const bool any = picked && open->LockedItemsCount() > 0;
    if (unlockButtons) unlockButtons->SetActive(any);
    if (allUnlocked) allUnlocked->SetActive(picked && !any);
    if (any) UpdateUnlockPrice();
}

// Sets currentPrice from the number of items already unlocked in the open section, so each unlock
// moves one entry along the price list and the last entry repeats. With 9 items and 6 locked the
// entry is prices[3]; if the list has only 3 entries, it is prices[2]. An empty list leaves the
// old price in place.
void UI_ShopScreen::UpdateUnlockPrice() {
    UI_ShopSectionButton* open = currentSectionOpened.Get();
    if (!open || prices.empty()) return;
    // The upper limit keeps a fully unlocked section on the step of its last item: 9 of 9 unlocked
    // counts as 8.
    const int unlocked = std::clamp(open->ItemsCount() - open->LockedItemsCount(), 0, open->ItemsCount() - 1);
    currentPrice = prices[static_cast<std::size_t>(std::min(unlocked, static_cast<int>(prices.size()) - 1))];
    if (unlockRandomButton) {
        unlockRandomButton->UpdatePrice(currentPrice);
        unlockRandomButton->UpdatePriceColor(gameData && gameData->Money() >= currentPrice);
    }
}

void UI_ShopScreen::PopUnlockButton() {
    if (unlockRandomButton) unlockRandomButton->PopUp();
}

// Wears an item the player already owns. A bad index, a missing slot or an item still locked is
// ignored without any sign. ItemIndex is written first because the preview, the tabs and the
// player's colours are all refreshed from the clothing data after it.
void UI_ShopScreen::PickItem(ShopSection section, int index) {
    const std::shared_ptr<ClothingState> state = gameData ? gameData->UserClothingState() : nullptr;
    const std::shared_ptr<ClothingItem> slot = state ? SlotOf(*state, section) : nullptr;
    if (!slot || index < 0 || index >= static_cast<int>(slot->UnlockedItemIndex.size()) ||
        !slot->UnlockedItemIndex[static_cast<std::size_t>(index)])
        return;
    slot->ItemIndex = index;
    UpdateDemonstrationPuppet();
    UpdateSections();
    // gameData needs no test here: the slot was reached through it, so a slot that exists proves
    // it does too.
    if (ClothColorManager* colors = gameData->ClothColorManager().Get()) colors->UpdateColorsPlayer();
    gameData->SaveUserClothes();
}

// Unlocks one chosen item with no roulette, running both halves back to back. rouletteSection is
// set first because Land uses it to find the grid. When not free, the cost is currentPrice as last
// worked out for the open section, not a price of this particular item.
void UI_ShopScreen::UnlockItem(ShopSection section, int index, bool isItFree) {
    const auto i = static_cast<std::size_t>(section);
    if (i >= sectionButtons.size() || !sectionButtons[i]) return;
    rouletteSection = sectionButtons[i];
    Commit(*sectionButtons[i], index, isItFree);
    Land();
}

// The player's press, always a paid run. It is ignored while LockShop is set. If money is short,
// the prompt receives the missing amount: with a price of 500 and 320 in hand, that is 180.
void UI_ShopScreen::UnlockRandomButtonPressed() {
    if (!gameData || gameData->LockShop) return;
    if (gameData->Money() < currentPrice) {
        HapticManager::HapticMedium();
        if (auto* prompt = FindRole<NeedMoneyPrompt>(needMoney, *this)) prompt->ShowNeedMoney(currentPrice - gameData->Money());
        return;
    }
    UnlockRandomButtonPressed(false);
}

// Starts an unlock, paid or free, in the open section. The winner is chosen and saved before the
// first frame of the roulette; the routine then only plays towards it. Does nothing if a run is
// going on or no item is locked.
void UI_ShopScreen::UnlockRandomButtonPressed(bool isItFree) {
    UI_ShopSectionButton* open = currentSectionOpened.Get();
    if (!gameData || !open || RouletteRunning()) return;
    open->UpdateLockedItems();
    const int lockedCount = open->LockedItemsCount();
    if (lockedCount == 0) return;
    // Never more than the player has: the price is checked again here, whoever asked.
    if (!isItFree && gameData->Money() < currentPrice) return;
    if (!isItFree && gameData->velkor) gameData->velkor->FireSingleEvent("buttonUnlockRandom");
    // Switched off for the length of the run; Land switches it on again.
    if (unlockRandomButton) unlockRandomButton->Activate(false);

    // A copy, because plan.landing and the highlight positions index this exact list, while the
    // section rebuilds its own whenever UpdateLockedItems is called.
    std::vector<engine::Ref<UI_ShopItemButton>> locked = open->lockedItems;
    engine::Random& random = scene().random();
    // A single locked item leaves nothing to spin for, so the default plan is used. Its landing
    // has to be 0, since it indexes a list of one.
    plan = lockedCount == 1 ? RoulettePlan{}
                            : ShopRoulette::Plan(roulette, lockedCount, random.Value(), gameData->RandomSign());
    UI_ShopItemButton* landing = locked[static_cast<std::size_t>(plan.landing)].Get();
    if (!landing) return;
    rouletteSection = open;
    highlighted = landing;
    // The plan counts among locked items, Commit among all items of the grid. If the items 2, 5
    // and 7 are locked and the plan lands on 1, the index passed on is 5.
    Commit(*open, landing->index, isItFree);
    if (lockedCount == 1) {
        Land();
        return;
    }
    // Blocks item presses and the paid unlock until Land clears it, so the worn item cannot be
    // changed under the running roulette.
    gameData->LockShop = true;
    rouletteRoutine = StartRoutine(RouletteCoroutine(std::move(locked)));
}

// Besides the counter, the price is refreshed while the unlock button is shown, because its colour
// tells whether the player can afford it.
void UI_ShopScreen::MoneyChanged() {
    RefreshMoney();
    if (unlockButtons && unlockButtons->activeSelf()) UpdateUnlockPrice();
}

// Grid index of the item under the highlight, or -1 when no roulette is running.
int UI_ShopScreen::HighlightedIndex() const {
    return RouletteRunning() && highlighted ? highlighted->index : -1;
}

// The lasting half of an unlock: marks the item as owned, puts it on, saves the clothes and takes
// the payment. A missing slot or an index out of range returns before anything is written or
// charged. The item buttons are left alone, so the grid still shows the win as locked until Land.
void UI_ShopScreen::Commit(UI_ShopSectionButton& section, int index, bool isItFree) {
    const std::shared_ptr<ClothingItem>& slot = section.CurrentClothingItem();
    if (!slot || index < 0 || index >= static_cast<int>(slot->UnlockedItemIndex.size())) return;
    landingIndex = index;
    slot->UnlockedItemIndex[static_cast<std::size_t>(index)] = true;
    slot->ItemIndex = index;
    gameData->SaveUserClothes();
    // Money never drops below zero: 300 in hand against a price of 500 leaves 0.
    if (!isItFree) gameData->SetMoney(std::max(0, gameData->Money() - currentPrice));
    RefreshMoney();
}

// The visible half of an unlock, reached at the end of the roulette, when leaving the shop during
// one, or directly when there was nothing to spin. It reads rouletteSection and landingIndex, so
// both must be set beforehand. It also undoes what the start of the run switched off: the shop
// lock and the unlock button.
void UI_ShopScreen::Land() {
    gameData->LockShop = false;
    if (UI_ShopSectionButton* section = rouletteSection.Get()) {
        // A run that was cut short may have left the highlight on an item that did not win, so
        // each highlighted item goes back to locked before the winner is marked.
        for (const auto& item : section->items)
            if (item && item->State() == ShopItemState::PickedForUnlock) item->UpdateButtonState(ShopItemState::Locked);
        // A negative index becomes a huge unsigned number here, so the one range test below covers
        // both ends.
        const auto at = static_cast<std::size_t>(landingIndex);
        if (at < section->items.size() && section->items[at]) {
            section->items[at]->UpdateButtonState(ShopItemState::Picked);
            section->items[at]->UnlockParticle();
        }
    }
    highlighted = nullptr;
    HapticManager::HapticLevelPassed();
    if (huck::AudioManager* audio = gameData->AudioManager().Get()) audio->Coin();
    UpdateDemonstrationPuppet();
    UpdateSections();
    if (ClothColorManager* colors = gameData->ClothColorManager().Get()) colors->UpdateColorsPlayer();
    if (unlockRandomButton) unlockRandomButton->Activate(true);
    // Comes after UpdateSections, whose state it reads. With one item fewer locked, it moves on to
    // the next price or swaps the button for the all-unlocked label.
    CheckUnlockButtonsNeed();
}

void UI_ShopScreen::RefreshMoney() {
    if (auto* counter = FindRole<MoneyCounter>(moneyCounter, *this)) counter->UpdateMoneyCount();
}

// Plays the highlight over the locked items and then lands. The list is taken by value so that it
// lives in the routine's own frame; a reference to the caller's list would dangle after the first
// wait.
engine::Routine UI_ShopScreen::RouletteCoroutine(std::vector<engine::Ref<UI_ShopItemButton>> locked) {
    const int count = static_cast<int>(locked.size());
    int shown = 0;
    // Moves the highlight by one step: the old item goes back to its padlock, the new one gets the
    // roulette frame. Positions are those in the locked list, not in the grid.
    auto highlight = [&](int at) {
        if (UI_ShopItemButton* old = highlighted.Get()) old->UpdateButtonState(ShopItemState::Locked);
        highlighted = locked[static_cast<std::size_t>(at)];
        if (UI_ShopItemButton* now = highlighted.Get()) now->UpdateButtonState(ShopItemState::PickedForUnlock);
    };
    // Until now this held the winner, set when the run was started. It is cleared so that the
    // first step has no old item to reset.
    highlighted = nullptr;
    highlight(0);
    for (float t = 0.0f; t < plan.durationSeconds;) {
        co_await engine::NextFrame();
        t += Time().deltaTime;
        // The time is capped, so the last call asks for exactly the end of the plan even if a long
        // frame overshoots it: with a duration of 3.0, a t of 3.02 is read as 3.0.
        const int at = plan.HighlightAt(std::min(t, plan.durationSeconds), count);
        // Many frames can pass on the same item; the tick and the tap come only when the highlight
        // really moves.
        if (at == shown) continue;
        shown = at;
        highlight(at);
        HapticManager::HapticTap();
        if (huck::AudioManager* audio = gameData->AudioManager().Get()) audio->RouletteTick();
    }
    // Holds the final highlight for a moment in real seconds, whereas the loop above adds up
    // deltaTime. The shop is still locked during this pause, because Land is what releases it.
    co_await engine::RealSeconds(plan.landingPauseSeconds);
    Land();
}

}  // namespace huck
