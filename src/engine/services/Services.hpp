#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/device/AtomicFile.hpp"
#include "engine/device/LinkOpener.hpp"
#include "engine/device/LocalClock.hpp"
#include "engine/device/Prefs.hpp"
#include "engine/device/Random.hpp"
#include "engine/device/Reachability.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/Analytics.hpp"
#include "engine/sdk/Attribution.hpp"
#include "engine/sdk/EventLog.hpp"
#include "engine/sdk/Haptics.hpp"
#include "engine/sdk/RatePrompt.hpp"
#include "engine/sdk/SocialNetwork.hpp"

namespace engine {

class FileWriter;
class Font;
class LocalAdNetwork;
class Scene;

// The services context: the device (random source, preferences, data and assets folders,
// reachability, local clock, links, the file layer's simulated faults), the outside services (ad
// network, analytics, social network, attribution, haptics, rate prompt: the local stand-ins unless
// replaced) and the UI font. Whoever runs a scene makes one (the program's main, each test, each
// tool) and attaches it to the scene; components reach it through their scene. Nothing in it is
// shared between two contexts.
class Services {
public:
    struct Settings {
        std::string dataFolder;  // empty: DataFolder::DefaultPath()
        std::filesystem::path assetsFolder;  // the program's main fills it from AssetsFolder
        std::string fontFile;                // empty: Font::FindDefaultFile()
    };

    Services() : Services(Settings{}) {}
    explicit Services(Settings settings);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    // Hands this context to the scene (before its objects are built); it must outlive the scene.
    void Attach(Scene& scene);

    // Saved progress, preferences, the log and the event log live here. Never ends with a slash.
    const std::string& dataFolder() const { return dataFolder_; }
    // The content data (levels, championships, themes, outfits, UI clips).
    std::filesystem::path assetsFolder;

    Random& random() { return random_; }
    // "prefs.json" in the data folder, read when the context is made.
    Prefs& prefs() { return *prefs_; }
    Reachability& reachability() { return reachability_; }
    LocalClock& clock() { return clock_; }
    LinkOpener& links() { return links_; }
    // Simulated failures of the files this context's parts replace.
    FileFaults& fileFaults() { return fileFaults_; }
    // The bold UI font, read at first use (an empty font, logged, when it cannot be read).
    const std::shared_ptr<const Font>& font();

    // "events.jsonl" in the data folder, which the local analytics and social network write.
    EventLog& eventLog() { return *eventLog_; }
    Analytics& analytics() { return *analytics_; }
    SocialNetwork& socialNetwork() { return *socialNetwork_; }
    Attribution& attribution() { return *attribution_; }
    RatePrompt& ratePrompt() { return *ratePrompt_; }
    Haptics& haptics() { return *haptics_; }
    AdNetwork& adNetwork() { return *adNetwork_; }
    // The ad network when it is the local stand-in (which the scene draws), else null.
    LocalAdNetwork* localAdNetwork() { return localAdNetwork_; }

    // The writer saved files go through (none: written in place by whoever saves). Whoever runs the
    // scenes owns it; it outlives them.
    FileWriter* fileWriter() const { return fileWriter_; }
    void SetFileWriter(FileWriter* writer) { fileWriter_ = writer; }

    // A platform layer (or a test) puts its own service in place of a stand-in.
    void SetAnalytics(std::unique_ptr<Analytics> analytics);
    void SetSocialNetwork(std::unique_ptr<SocialNetwork> socialNetwork);
    void SetAttribution(std::unique_ptr<Attribution> attribution);
    void SetRatePrompt(std::unique_ptr<RatePrompt> ratePrompt);
    void SetHaptics(std::unique_ptr<Haptics> haptics);
    void SetAdNetwork(std::unique_ptr<AdNetwork> adNetwork);
    void SetAdNetwork(std::unique_ptr<LocalAdNetwork> adNetwork);

    // One T of this context, made at first use as T(*this): the facades of the layers above (the
    // game's publisher facade) that must exist once per context.
    template <class T>
    T& Get() {
        auto it = extensions_.find(typeid(T));
        if (it == extensions_.end())
            it = extensions_.emplace(typeid(T), Extension{std::make_shared<T>(*this)}).first;
        return *static_cast<T*>(it->second.object.get());
    }

private:
    struct Extension {
        std::shared_ptr<void> object;
    };

    std::string dataFolder_;
    std::string fontFile_;
    Random random_;
    LocalClock clock_;
    FileFaults fileFaults_;
    Reachability reachability_;
    LinkOpener links_;
    std::unique_ptr<Prefs> prefs_;
    std::shared_ptr<const Font> font_;

    std::unique_ptr<EventLog> eventLog_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<SocialNetwork> socialNetwork_;
    std::unique_ptr<Attribution> attribution_;
    std::unique_ptr<RatePrompt> ratePrompt_;
    std::unique_ptr<Haptics> haptics_;
    std::unique_ptr<AdNetwork> adNetwork_;
    LocalAdNetwork* localAdNetwork_ = nullptr;
    FileWriter* fileWriter_ = nullptr;

    // Made after the services they use and destroyed before them.
    std::unordered_map<std::type_index, Extension> extensions_;
};

}  // namespace engine
