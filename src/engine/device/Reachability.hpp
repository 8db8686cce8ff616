#pragma once
#include <optional>

struct sockaddr;

namespace engine {

// Whether the internet may be reachable: some network interface other than loopback is up, running
// and has a routable IPv4 or IPv6 address. Says nothing about a particular server.
class Reachability {
public:
    bool IsInternetReachable() const;
    // The two halves of that answer: the overrides' verdict when one is set, and the interfaces'
    // (getifaddrs, a system call), for callers that ask every frame and keep the latter a while.
    std::optional<bool> OverrideAnswer() const;
    static bool HasOnlineInterface();
    // While true, the internet reads as unreachable (the --offline switch, tests).
    void SetOfflineOverride(bool offline) { offline_ = offline; }
    // While true (and not offline), the internet reads as reachable whatever the machine's network:
    // tests whose outcome must not depend on where they run.
    void SetOnlineOverride(bool online) { online_ = online; }
    // One interface address as getifaddrs reports it; link-local addresses do not count.
    static bool CountsAsOnline(unsigned int flags, const sockaddr* address);

private:
    bool offline_ = false;
    bool online_ = false;
};

}  // namespace engine
