/*
 * Feeds made-up interface flags and socket addresses to Reachability::CountsAsOnline, so the rule
 * is tested without depending on the machine's network, then checks how the two overrides rank.
 * Address builds the socket address that each table row names, and the table loop passes it on as
 * a generic sockaddr pointer.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <optional>

#include "engine/device/Reachability.hpp"

using namespace engine;

namespace {

sockaddr_storage Address(int family, const char* text) {
    // Zeroed first, so fields not set below, such as the port, have a known value.
    sockaddr_storage storage{};
    if (family == AF_INET) {
        // sockaddr_storage is large and aligned enough for either family, so one return type
        // serves both.
        auto* ipv4 = reinterpret_cast<sockaddr_in*>(&storage);
        ipv4->sin_family = AF_INET;
        inet_pton(AF_INET, text, &ipv4->sin_addr);
    } else if (family == AF_INET6) {
        auto* ipv6 = reinterpret_cast<sockaddr_in6*>(&storage);
        ipv6->sin6_family = AF_INET6;
        inet_pton(AF_INET6, text, &ipv6->sin6_addr);
    } else {
        // For families such as AF_PACKET the family field alone is filled in and the text is
        // ignored.
        storage.ss_family = static_cast<sa_family_t>(family);
    }
    return storage;
}

}  // namespace

TEST(Reachability, OnlyARunningNonLoopbackInterfaceWithARoutableAddressCounts) {
    // Both flags are needed: the rows with just one of them expect false for the same address that
    // passes with both.
    const unsigned upRunning = IFF_UP | IFF_RUNNING;
    struct Case {
        unsigned flags;
        int family;
        const char* address;
        bool online;
    };
    const Case cases[] = {
        {upRunning, AF_INET, "192.168.1.20", true},
        {upRunning, AF_INET6, "2001:db8::1", true},
        {upRunning | IFF_LOOPBACK, AF_INET, "127.0.0.1", false},
        {upRunning, AF_INET, "127.0.0.2", false},
        {IFF_UP, AF_INET, "192.168.1.20", false},       // cable out
        {IFF_RUNNING, AF_INET, "192.168.1.20", false},  // switched off
        {upRunning, AF_INET, "169.254.3.4", false},     // link-local only
        {upRunning, AF_INET6, "fe80::1", false},
        {upRunning, AF_INET6, "::1", false},
        {upRunning, AF_INET, "0.0.0.0", false},
        {upRunning, AF_PACKET, "", false},
    };
    for (const Case& c : cases) {
        const sockaddr_storage address = Address(c.family, c.address);
        EXPECT_EQ(Reachability::CountsAsOnline(c.flags, reinterpret_cast<const sockaddr*>(&address)),
                  c.online)
            << c.address;
    }
    // An interface may be listed without an address; it must count as offline even when it is up
    // and running.
    EXPECT_FALSE(Reachability::CountsAsOnline(upRunning, nullptr));
}

TEST(Reachability, OfflineOverrideWins) {
    Reachability reachability;
    reachability.SetOnlineOverride(true);
    EXPECT_TRUE(reachability.IsInternetReachable());
    EXPECT_EQ(reachability.OverrideAnswer(), std::optional<bool>(true));
    // The online override is still set here, so this shows offline taking precedence when both are
    // on.
    reachability.SetOfflineOverride(true);
    EXPECT_FALSE(reachability.IsInternetReachable());
    EXPECT_EQ(reachability.OverrideAnswer(), std::optional<bool>(false));
    // Both must be cleared before OverrideAnswer is empty, because either one alone supplies an
    // answer.
    reachability.SetOnlineOverride(false);
    reachability.SetOfflineOverride(false);
    EXPECT_EQ(reachability.OverrideAnswer(), std::nullopt);
    // With no override the answer is the machine's interfaces'.
    EXPECT_EQ(reachability.IsInternetReachable(), Reachability::HasOnlineInterface());
}
