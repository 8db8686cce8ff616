#pragma once
#include <string>

namespace engine {

// Opens web links in the desktop's browser.
class LinkOpener {
public:
    // Accepts only http and https links without spaces or control characters, and hands them to
    // xdg-open as a single argument (no shell). Does not wait for the browser. Headless: only logs.
    // False when refused or when xdg-open could not be started (both logged).
    bool Open(const std::string& url);
    void SetHeadless(bool headless) { headless_ = headless; }
    bool headless() const { return headless_; }
    static bool IsAcceptable(const std::string& url);

private:
    bool headless_ = false;
};

}  // namespace engine
