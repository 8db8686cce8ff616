/*
 * Answers whether the internet may be reachable: an override decides when one is set, otherwise
 * the machine's interfaces are listed until one passes the flag and address tests. In a web build
 * the browser's answer replaces the listing.
 */
#include "engine/device/Reachability.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include "engine/platform/web/WebPage.hpp"
#endif

namespace engine {
bool Reachability::CountsAsOnline(unsigned int flags, const sockaddr* address) {
    // An interface can be listed without an address, so null is tested before the family is read.
    if (!address || (flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING)) return false;
    if (address->sa_family == AF_INET) {
        sockaddr_in ipv4{};
        std::memcpy(&ipv4, address, sizeof ipv4);
        const std::uint32_t host = ntohl(ipv4.sin_addr.s_addr);
        const bool linkLocal = (host >> 16) == 0xA9FE;  // 169.254.0.0/16
        const bool loopback = (host >> 24) == 127;
        return host != 0 && !linkLocal && !loopback;
    }
    if (address->sa_family == AF_INET6) {
        sockaddr_in6 ipv6{};
        std::memcpy(&ipv6, address, sizeof ipv6);
        const in6_addr& a = ipv6.sin6_addr;
        return !IN6_IS_ADDR_LINKLOCAL(&a) && !IN6_IS_ADDR_LOOPBACK(&a) && !IN6_IS_ADDR_UNSPECIFIED(&a);
    }
    return false;
}

bool Reachability::IsInternetReachable() const {
    if (const std::optional<bool> answer = OverrideAnswer()) return *answer;
    return HasOnlineInterface();
}

std::optional<bool> Reachability::OverrideAnswer() const {
    // Offline is tested first, so it wins when both overrides are set.
    if (offline_) return false;
    if (online_) return true;
    return std::nullopt;
}

bool Reachability::HasOnlineInterface() {
#ifdef __EMSCRIPTEN__
    return web_page::Online();  // a page sees no interfaces: the browser knows
#else
    ifaddrs* list = nullptr;
    // On failure there is no list to free, and the machine counts as offline.
    if (::getifaddrs(&list) != 0) return false;
    bool online = false;
    for (const ifaddrs* entry = list; entry && !online; entry = entry->ifa_next)
        online = CountsAsOnline(entry->ifa_flags, entry->ifa_addr);
    ::freeifaddrs(list);
    return online;
#endif
}

}  // namespace engine
