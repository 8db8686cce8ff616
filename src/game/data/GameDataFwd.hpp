#pragma once

// Forward declarations of the data hub and of the classes its header names: a header that only
// holds references to them includes this instead of their headers.

namespace huck {

namespace Velkor {
class Velkor;
}

template <class T>
struct RecordRead;
class RecordStore;
struct ClothingState;
struct UserData;
class GameData;
class RoundControl;

// Managers and actors the hub keeps references to.
class AdsManager;
class AudioManager;
class ChampionshipManager;
class CheatManager;
class ClothColorManager;
class ColorsManager;
class Frisbee;
class Level;
class LineManager;
class PrefabSpawner;
class SlowMotionManager;
class Stickman;
class UnlockShopSectionsManager;
class Zone;

}  // namespace huck
