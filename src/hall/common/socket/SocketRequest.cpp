#include "hall/common/socket/SocketRequest.h"

#include <stdexcept>

namespace gamehall {

void RequestBody::expect(std::type_index type) const
{
    if (type != m_type)
        throw std::logic_error("a request's record is not the one that its writer takes");
}

} // namespace gamehall
