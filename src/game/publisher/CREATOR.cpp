#include "game/publisher/VelkorImp.hpp"

namespace huck::Velkor {

Velkor& CREATOR::GetVelkor() { return VelkorImp::GetInstance(); }

}  // namespace huck::Velkor
