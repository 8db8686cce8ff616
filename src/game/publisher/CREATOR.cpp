/*
 * Returns the context's VelkorImp as the plain facade type.
 */
#include "game/publisher/VelkorImp.hpp"

namespace huck::Velkor {

Velkor& CREATOR::GetVelkor(engine::Services& services) { return VelkorImp::GetInstance(services); }

}  // namespace huck::Velkor
