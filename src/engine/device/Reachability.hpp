#pragma once
#include <optional>

struct sockaddr;

namespace engine {

// Whether the internet may be reachable: some network interface other than loopback is up, running
// and has a routable IPv4 or IPv6 address. Says nothing about a particular server.
class Reachability {
public:
    static bool IsInternetReachable();
    // The two halves of that answer: the overrides' verdict when one is set, and the interfaces'
    // (getifaddrs, a system call), for callers that ask every frame and keep the latter a while.
    static std::optional<bool> OverrideAnswer();
    static bool HasOnlineInterface();
    // While true, the internet reads as unreachable (the --offline switch, tests).
    static void SetOfflineOverride(bool offline);
    // While true (and not offline), the internet reads as reachable whatever the machine's network:
    // tests whose outcome must not depend on where they run.
    static void SetOnlineOverride(bool online);
    // One interface address as getifaddrs reports it; link-local addresses do not count.
    static bool CountsAsOnline(unsigned int flags, const sockaddr* address);
};

}  // namespace engine
