#include "engine/platform/web/WebStorage.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <cstdlib>

#include "engine/device/Log.hpp"

namespace {

// In WebLibrary.js.
extern "C" {
void huck_storage_mount(const char* folder);
void huck_storage_sync();
}

// A storage that has not answered by then (a browser holding the database for another tab, a
// broken profile) is given up on: the game starts, keeping its files for this visit only.
constexpr double MOUNT_PATIENCE_MS = 8000.0;

struct State {
    std::function<void(bool)> ready;
    bool persistent = false;
    bool gaveUp = false;  // the mount took too long; its late answer is only logged
    bool syncing = false;
    bool again = false;  // a change came while a sync ran
    bool reportedFailure = false;
    std::uint64_t done = 0;
    std::uint64_t failed = 0;
};

State& TheState() {
    static State state;
    return state;
}

std::string TakeText(const char* text) {
    std::string copy = text ? text : "";
    std::free(const_cast<char*>(text));
    return copy;
}

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void huck_storage_mounted(int ok, const char* error) {
    engine::WebStorage::OnMounted(ok != 0, error);
}
EMSCRIPTEN_KEEPALIVE void huck_storage_synced(int ok, const char* error) {
    engine::WebStorage::OnSynced(ok != 0, error);
}
}

namespace engine {

void WebStorage::Mount(const std::string& folder, std::function<void(bool)> ready) {
    TheState().ready = std::move(ready);
    huck_storage_mount(folder.c_str());
    emscripten_set_timeout(
        [](void*) {
            State& s = TheState();
            if (!s.ready) return;  // answered in time
            s.gaveUp = true;
            Log::Error("storage", "the browser's storage gives no answer: progress lasts for this visit only");
            auto ready = std::move(s.ready);
            s.ready = nullptr;
            ready(false);
        },
        MOUNT_PATIENCE_MS, nullptr);
}

void WebStorage::OnMounted(bool ok, const char* error) {
    State& s = TheState();
    const std::string why = TakeText(error);
    if (s.gaveUp) {
        // Too late: the game runs on the files it has; copying into the storage now would replace
        // the progress kept there with this visit's.
        Log::Warning("storage", std::string("the browser's storage answered too late (") + (ok ? "ok" : why) + ")");
        return;
    }
    s.persistent = ok;
    if (ok)
        Log::Info("storage", "saved progress read from the browser's storage");
    else
        Log::Error("storage", "the browser keeps no files (" + why + "): progress lasts for this visit only");
    if (s.ready) {
        auto ready = std::move(s.ready);
        s.ready = nullptr;
        ready(ok);
    }
}

void WebStorage::Sync() {
    State& s = TheState();
    if (!s.persistent) return;
    if (s.syncing) {
        s.again = true;
        return;
    }
    s.syncing = true;
    s.again = false;
    huck_storage_sync();
}

void WebStorage::OnSynced(bool ok, const char* error) {
    State& s = TheState();
    const std::string why = TakeText(error);
    s.syncing = false;
    if (ok) {
        ++s.done;
        if (s.reportedFailure) Log::Info("storage", "the browser's storage takes the saves again");
        s.reportedFailure = false;
    } else {
        ++s.failed;
        if (!s.reportedFailure) Log::Error("storage", "cannot copy the saves to the browser's storage: " + why);
        s.reportedFailure = true;
    }
    if (s.again) Sync();
}

bool WebStorage::syncing() { return TheState().syncing; }
std::uint64_t WebStorage::syncsDone() { return TheState().done; }
std::uint64_t WebStorage::syncsFailed() { return TheState().failed; }

}  // namespace engine
