#include "game/ui/UI_InternetConnectionErrorUI.hpp"

namespace huck {

void UI_InternetConnectionErrorUI::ShowHint() {
    if (hint) hint->SetActive(true);
}

}  // namespace huck
