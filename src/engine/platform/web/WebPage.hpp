#pragma once
#include <optional>
#include <string>

namespace engine::web_page {

// False only when the browser knows it is offline (navigator.onLine).
bool Online();
// Opens the link in a new tab; false when the browser refuses (a pop-up blocker).
bool OpenLink(const std::string& url);
// The value of `name` in the page's address (?name=value&...), nullopt when absent.
std::optional<std::string> QueryParameter(const std::string& name);
// Puts a message on the page in place of the game, for failures that leave nothing to play.
void ShowFailure(const std::string& text);
// Tells the page the game has drawn its first frame, `milliseconds` after the page began to load.
void FirstFrameShown(double milliseconds);

}  // namespace engine::web_page
