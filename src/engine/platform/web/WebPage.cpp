/*
 * Thin wrappers that hand calls to the page's JavaScript functions, turning C strings and int
 * flags into the engine's types and keeping no state.
 */
#include "engine/platform/web/WebPage.hpp"

#include <cstdlib>

// In WebLibrary.js.
extern "C" {
int huck_page_online();
int huck_page_open_link(const char* url);
char* huck_page_query(const char* name);
void huck_page_fail(const char* text);
void huck_page_first_frame(double milliseconds);
}

namespace engine::web_page {

bool Online() { return huck_page_online() != 0; }

bool OpenLink(const std::string& url) { return huck_page_open_link(url.c_str()) != 0; }

std::optional<std::string> QueryParameter(const std::string& name) {
    char* value = huck_page_query(name.c_str());
    if (!value) return std::nullopt;
    // The returned text is this side's to free, so it is copied first; a parameter present without
    // text gives an empty string, not nullopt.
    std::string copy = value;
    std::free(value);
    return copy;
}

void ShowFailure(const std::string& text) { huck_page_fail(text.c_str()); }

void FirstFrameShown(double milliseconds) { huck_page_first_frame(milliseconds); }

}  // namespace engine::web_page
