#pragma once

#include <string>
#include <vector>

namespace gamehall {

struct ServerAddress {
    std::string ip;
    int port = 0;

    friend bool operator==(const ServerAddress&, const ServerAddress&) = default;
};

/// The hall servers to choose from, and the address of the file that holds a fresh list.
struct ServerList {
    std::string cdn;
    std::vector<ServerAddress> hall;
};

} // namespace gamehall
