#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// The browser's persistent storage under one folder of the page's file system: files written there
// live in memory and are copied to the browser's IndexedDB by Sync, which returns at once and works
// while the frames go on. A sync asked for while one runs follows it, so the last change always
// reaches the storage. Nothing here needs threads.
class WebStorage {
public:
    // Makes `folder` persistent and reads into it what the storage holds. `ready` runs once that is
    // done (asynchronously): with true when the stored files are in place, false when the browser
    // keeps nothing (private windows of some browsers, storage turned off) or gives no answer within
    // a few seconds: the folder then works for this visit only.
    static void Mount(const std::string& folder, std::function<void(bool persistent)> ready);
    // Starts copying the folder's changes to the storage (at once, or after the sync that runs).
    static void Sync();
    static bool syncing();
    // Syncs finished without and with an error, since the page opened.
    static std::uint64_t syncsDone();
    static std::uint64_t syncsFailed();

    // Used by the page's callbacks.
    static void OnMounted(bool ok, const char* error);
    static void OnSynced(bool ok, const char* error);
};

}  // namespace engine
