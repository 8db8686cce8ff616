// The page that hosts the game in a browser: the canvas, the browser's storage as the data folder,
// sound from the first touch, the browser's frames. The page's address carries the few options
// (?autoplay=1&levels=N&seed=N&offline=1&ads=FILL); everything else is the game's own.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/audio/openal/OpenAlOutput.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/DataFolder.hpp"
#include "engine/device/FileWriter.hpp"
#include "engine/device/Log.hpp"
#include "engine/platform/web/WebCanvas.hpp"
#include "engine/platform/web/WebPage.hpp"
#include "engine/platform/web/WebStorage.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/gl/GlRenderer.hpp"
#include "engine/sdk/LocalAdNetwork.hpp"
#include "engine/services/Services.hpp"
#include "game/ads/AdsManager.hpp"
#include "game/bot/ScreenPilot.hpp"
#include "game/core/GameUI.hpp"
#include "game/ui/LevelPassedUI.hpp"
#include "game/ui/RewardScreenUI.hpp"
#include "game/data/GameData.hpp"
#include "game/playfield/Frisbee.hpp"
#include "game/scene/GameScene.hpp"
#include "game/shop/ClothColorManager.hpp"
#include "game/shop/ItemPictures.hpp"
#include "game/storage/SettingsUtils.hpp"

namespace {

constexpr const char* MODULE = "page";
// The page's files: the content and the font are packed with the page, the data folder is the
// browser's storage.
constexpr const char* ASSETS_FOLDER = "/assets";
constexpr const char* DATA_FOLDER = "/data";
constexpr float FIRST_FRAME_SECONDS = 1.0f / 60.0f;
constexpr float LONGEST_FRAME_SECONDS = 0.1f;  // a stall (a busy phone) must not arrive as one huge frame

struct PageOptions {
    bool autoplay = false;
    int levels = 0;
    std::uint64_t seed = 1;
    bool offline = false;
    engine::AdFill ads = engine::AdFill::Available;
};

// A whole number from the address, or `fallback` (with a log line) when the text is not one.
template <class T>
T NumberParameter(const char* name, T fallback, T least, T most) {
    const std::optional<std::string> text = engine::web_page::QueryParameter(name);
    if (!text) return fallback;
    T value{};
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size() || value < least || value > most) {
        engine::Log::Warning(MODULE, std::string("?") + name + "=" + *text + " is not a whole number from " +
                                         std::to_string(least) + " to " + std::to_string(most) + ": ignored");
        return fallback;
    }
    return value;
}

bool FlagParameter(const char* name) {
    const std::optional<std::string> text = engine::web_page::QueryParameter(name);
    return text && *text != "0" && *text != "false";
}

PageOptions ReadOptions() {
    PageOptions o;
    o.autoplay = FlagParameter("autoplay");
    o.levels = NumberParameter<int>("levels", 0, 1, 1 << 20);
    o.seed = NumberParameter<std::uint64_t>("seed", 1, 0, UINT64_MAX);
    o.offline = FlagParameter("offline");
    if (const std::optional<std::string> ads = engine::web_page::QueryParameter("ads")) {
        if (const std::optional<engine::AdFill> fill = engine::ParseAdFill(*ads))
            o.ads = *fill;
        else
            engine::Log::Warning(MODULE, "?ads=" + *ads + " is not a fill of the local ad network: ignored");
    }
    return o;
}

// What the page's test hook reads (huck_test_status): counted by watching the game frame by frame.
struct Watch {
    int frames = 0;
    double firstFrameMs = -1.0;
    double frameMs = 0.0;
    int throws = 0;
    bool discFlying = false;
    int startLevel = 0;
};

class Page {
public:
    explicit Page(PageOptions options) : options_(options) {}

    bool Open() {
        std::string error;
        canvas_ = engine::WebCanvas::Open({}, &error);
        if (!canvas_) {
            engine::web_page::ShowFailure("This browser cannot show the game: " + error);
            return false;
        }
        engine::Log::Info(MODULE, "graphics: " + canvas_->GlVersion());
        canvas_->SetVisibilityHandler([this](bool hidden) { OnVisibility(hidden); });
        canvas_->SetGestureHandler([this] { StartSound(); });
        // Every texture and mesh went with the context; the saves did not: a reload goes on from them.
        canvas_->SetContextLostHandler([] {
            engine::WebStorage::Sync();
            engine::web_page::ShowFailure("The browser took the game's graphics away. Reload the page to go on.");
        });
        engine::WebStorage::Mount(DATA_FOLDER, [this](bool) { storageReady_ = true; });
        return true;
    }

    void Frame(double seconds) {
        if (!scene_) {
            if (!storageReady_ || failed_) return;
            if (!Start()) {
                failed_ = true;
                return;
            }
        }
        if (canvas_->hidden() || canvas_->contextLost()) return;  // paused while nobody sees the page
        if (pilot_) Relay();
        canvas_->PumpEvents(*scene_);
        const float dt = watch_.frames == 0 ? FIRST_FRAME_SECONDS
                                            : std::min(static_cast<float>(seconds), LONGEST_FRAME_SECONDS);
        const double begun = emscripten_get_now();
        scene_->RunFrame(dt);
        // The page's own work per frame (the game and the GL calls' encoding), smoothed over about a second.
        watch_.frameMs += (emscripten_get_now() - begun - watch_.frameMs) * 0.02;
        Observe();
        // Every save goes to the browser's storage as soon as it is written.
        if (saves_->FilesWritten() != savesSynced_) {
            savesSynced_ = saves_->FilesWritten();
            engine::WebStorage::Sync();
        }
    }

    std::string Status() const {
        const huck::GameData* data = gameData_.Get();
        const huck::ClothColorManager* colors = data ? data->ClothColorManager().Get() : nullptr;
        const huck::ItemPictures* pictures = colors ? colors->itemPictures.get() : nullptr;
        char text[640];
        std::snprintf(text, sizeof text,
                      "{\"ready\":%s,\"frames\":%d,\"firstFrameMs\":%.1f,\"frameMs\":%.2f,\"throws\":%d,\"aiming\":%s,\"canAim\":%s,"
                      "\"playing\":%s,\"level\":%d,\"levelsPassed\":%d,\"savesWritten\":%llu,"
                      "\"levelPassedShown\":%s,\"syncsDone\":%llu,\"syncing\":%s,\"sound\":%s,\"width\":%d,"
                      "\"height\":%d,\"rewardShown\":%s,\"itemPicturesTried\":%s,\"itemPictures\":%d}",
                      scene_ ? "true" : "false", watch_.frames, watch_.firstFrameMs, watch_.frameMs, watch_.throws,
                      data && data->isAiming ? "true" : "false", data && data->CanAim ? "true" : "false",
                      data && data->isPlaying ? "true" : "false",
                      data ? data->userData.level : 0, data ? data->userData.level - watch_.startLevel : 0,
                      static_cast<unsigned long long>(saves_ ? saves_->FilesWritten() : 0), LevelPassedShown() ? "true" : "false",
                      static_cast<unsigned long long>(engine::WebStorage::syncsDone()),
                      engine::WebStorage::syncing() ? "true" : "false", sound_ ? "true" : "false",
                      canvas_ ? canvas_->DrawableSize().x : 0, canvas_ ? canvas_->DrawableSize().y : 0,
                      RewardShown() ? "true" : "false", pictures && pictures->drawnCount() > 0 ? "true" : "false",
                      pictures ? pictures->drawnCount() : 0);
        return text;
    }

    // The reward screen at once (the page's test hook): its badge shows a picture rendered offscreen.
    void ShowReward() {
        if (huck::GameUI* ui = gameUI_.Get()) ui->ActivateRewardScreen();
    }

private:
    bool RewardShown() const {
        const huck::GameUI* ui = gameUI_.Get();
        const huck::RewardScreenUI* panel = ui ? ui->rewardScreenUI.Get() : nullptr;
        return panel && panel->rewardTab && panel->rewardTab->activeInHierarchy();
    }

    bool LevelPassedShown() const {
        const huck::GameUI* ui = gameUI_.Get();
        const huck::LevelPassedUI* panel = ui ? ui->levelPassedUI.Get() : nullptr;
        return panel && panel->levelPassedTab && panel->levelPassedTab->activeInHierarchy();
    }

    // The data folder holds what the storage gave back: settle it as the desktop does at start.
    static void PrepareDataFolder() {
        const std::string records = std::string(DATA_FOLDER) + huck::SettingsUtils::storageFolder;
        if (const std::optional<std::string> why = engine::DataFolder::CheckUsable(records)) {
            engine::Log::Error(MODULE, "progress will not be saved: " + records + ": " + *why);
            return;
        }
        engine::Log::SetFile(std::string(DATA_FOLDER) + "/huck.log");
        const int swept = engine::DataFolder::SweepStaleTemps(DATA_FOLDER) + engine::DataFolder::SweepStaleTemps(records);
        if (swept > 0)
            engine::Log::Info(MODULE, "removed " + std::to_string(swept) + " temporary files of saves that never finished");
    }

    // Once the storage is read: the services context reads its preferences from the data folder.
    bool Start() {
        PrepareDataFolder();
        engine::Services::Settings settings;
        settings.dataFolder = DATA_FOLDER;
        settings.assetsFolder = ASSETS_FOLDER;
        services_ = std::make_unique<engine::Services>(std::move(settings));
        services_->reachability().SetOfflineOverride(options_.offline);
        if (engine::LocalAdNetwork* ads = services_->localAdNetwork()) ads->settings().fill = options_.ads;
        services_->links().SetHeadless(false);
        // Saves are written at once on the page's only thread; the copy to the storage is asynchronous.
        saves_ = std::make_unique<engine::FileWriter>(engine::FileWriter::Mode::InPlace, &services_->fileFaults());
        services_->prefs().SetWriter(saves_.get());
        services_->SetFileWriter(saves_.get());
        gl_ = std::make_unique<engine::GlRenderer>(*canvas_);
        scene_ = std::make_unique<engine::Scene>();
        services_->Attach(*scene_);
        scene_->random().Seed(options_.seed);
        scene_->GetSystem<engine::AudioSystem>().SetOutput(sound_.get());
        const glm::ivec2 size = canvas_->DrawableSize();
        scene_->SetScreenSize(size.x, size.y);
        scene_->GetSystem<engine::RenderSystem>().SetDevice(gl_.get());
        if (!huck::BuildGameScene(*scene_, services_->assetsFolder.string())) {
            scene_->GetSystem<engine::RenderSystem>().SetDevice(nullptr);
            engine::web_page::ShowFailure("The game's content did not load (the browser's console says why).");
            return false;
        }
        if (options_.autoplay) pilot_ = &huck::AddAutoplay(*scene_, options_.seed);
        gameData_ = scene_->FindObjectOfType<huck::GameData>();
        gameUI_ = scene_->FindObjectOfType<huck::GameUI>();
        ads_ = scene_->FindObjectOfType<huck::AdsManager>();
        if (gameData_) watch_.startLevel = gameData_->userData.level;
        return true;
    }

    // The bot's pointer goes round through the canvas, so it reaches the game as a finger does.
    void Relay() {
        for (engine::InputEvent& e : scene_->input().TakeQueued()) {
            const bool pointer = e.kind == engine::InputEvent::Kind::PointerDown ||
                                 e.kind == engine::InputEvent::Kind::PointerMove ||
                                 e.kind == engine::InputEvent::Kind::PointerUp;
            if (pointer)
                canvas_->Queue(std::move(e));
            else
                scene_->input().Queue(std::move(e));
        }
    }

    void Observe() {
        if (++watch_.frames == 1) {
            watch_.firstFrameMs = emscripten_get_now();
            engine::Log::Info(MODULE, "first frame at " + std::to_string(static_cast<int>(watch_.firstFrameMs)) +
                                          " ms after the page opened");
            engine::web_page::FirstFrameShown(watch_.firstFrameMs);
        }
        const huck::GameData* data = gameData_.Get();
        const huck::Frisbee* disc = data ? data->CurrentFrisbee.Get() : nullptr;
        const bool flying = disc && disc->isThrowed;
        if (flying && !watch_.discFlying) ++watch_.throws;
        watch_.discFlying = flying;
    }

    void OnVisibility(bool hidden) {
        engine::Log::Info(MODULE, hidden ? "page hidden: the game pauses" : "page shown: the game goes on");
        if (huck::AdsManager* ads = ads_.Get()) ads->OnApplicationPause(hidden);
        if (hidden) engine::WebStorage::Sync();  // the page may never come back
    }

    // Browsers let a page make sound only from inside a user's gesture: the first one opens it.
    void StartSound() {
        if (soundTried_) return;
        soundTried_ = true;
        std::string error, name;
        sound_ = engine::OpenOpenAlOutput(engine::Mixer::SAMPLE_RATE, error, &name);
        engine::Log::Info("audio", sound_ ? "sound device: " + name : "no sound (" + error + "): the game runs silent");
        if (scene_) scene_->GetSystem<engine::AudioSystem>().SetOutput(sound_.get());
    }

    PageOptions options_;
    std::unique_ptr<engine::WebCanvas> canvas_;
    std::unique_ptr<engine::AudioOutput> sound_;  // before the scene, so it outlives it
    std::unique_ptr<engine::Services> services_;
    std::unique_ptr<engine::FileWriter> saves_;
    std::unique_ptr<engine::GlRenderer> gl_;
    std::unique_ptr<engine::Scene> scene_;
    huck::ScreenPilot* pilot_ = nullptr;
    engine::Ref<huck::GameData> gameData_;
    engine::Ref<huck::GameUI> gameUI_;
    engine::Ref<huck::AdsManager> ads_;
    Watch watch_;
    std::uint64_t savesSynced_ = 0;
    bool storageReady_ = false;
    bool failed_ = false;
    bool soundTried_ = false;
};

Page* ThePage = nullptr;

}  // namespace

// The page's test hook: the state of the run as one JSON object (index.html: huck.status()).
extern "C" EMSCRIPTEN_KEEPALIVE const char* huck_test_status() {
    static std::string text;
    text = ThePage ? ThePage->Status() : std::string("{\"ready\":false}");
    return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE void huck_test_show_reward() {
    if (ThePage) ThePage->ShowReward();
}

// The same sync the game asks for after a save, for tests that change the stored files by hand.
extern "C" EMSCRIPTEN_KEEPALIVE void huck_test_sync() { engine::WebStorage::Sync(); }

int main() {
    static Page page(ReadOptions());
    ThePage = &page;
    if (!page.Open()) return 1;
    engine::WebCanvas::RunFrames([](double seconds) { ThePage->Frame(seconds); });
    return 0;
}
