#pragma once

namespace huck {

// A designer-made championship. Shared by reference; the game never changes it.
class Championship {
public:
    bool IsWorldCap = false;  // opponents wear full outfits in the world cup
};

}  // namespace huck
