/*
 * Checks that a device id is stored with the data folder and that the URL opener launches only
 * addresses of permitted schemes.
 */
#include "platform/services/DesktopServices.h"

#include "platform/runtime/Runtime.h"
#include "platform/services/Services.h"
#include "platform/services/UrlOpener.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace lumbrook {
namespace {

TEST(DesktopServices, TheDeviceKeepsItsIdAcrossRuns) {
    const TemporaryFolder first;
    const TemporaryFolder second;
    const auto idOf = [](const TemporaryFolder& folder, std::uint64_t seed) {
        // Both objects end with the lambda, so each call stands for a separate run of the program.
        const Runtime frames({.seed = seed});
        const DesktopServices desktop({.dataFolder = folder.path(), .isScripted = true});
        return services().device->uniqueId;
    };
    const std::string id = idOf(first, 1);
    // A different seed would draw a different id, so an equal one must come from the folder.
    EXPECT_EQ(idOf(first, 2), id);
    EXPECT_NE(idOf(second, 2), id);
}

TEST(UrlOpener, OpensOnlyWebMailAndStoreAddresses) {
    std::vector<std::string> launched;
    UrlOpener opener([&](const std::string& address) { launched.push_back(address); });
    const std::vector<std::string> allowed = {"HTTPS://example.org/", "mailto:a@example.org", "market://details?id=a"};
    for (const std::string& address : allowed)
        EXPECT_TRUE(opener.open(address));
    for (const char* address : {"", "file:///bin/sh", "/bin/sh", "--help", "javascript:a", " http://a", "http://a\nb"})
        EXPECT_FALSE(opener.open(address)) << address;
    // Proves that refused addresses never reached the launcher and that permitted ones arrived
    // unaltered, capitals included.
    EXPECT_EQ(launched, allowed);
}

} // namespace
} // namespace lumbrook
