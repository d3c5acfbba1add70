#pragma once

#include "platform/net/Network.h"
#include "platform/services/DesktopServices.h"
#include "platform/services/Services.h"
#include "support/FakeHttpClient.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace lumbrook {

/// A runtime and silent services on empty package and data folders, with a fake HTTP client. An exception that
/// reaches the edge of a frame fails the test.
class PlatformTest : public testing::Test {
protected:
    PlatformTest() { services().http = http; }
    ~PlatformTest() override { EXPECT_THAT(_runtime.uncaughtErrors(), testing::IsEmpty()); }

    static void addToPackage(std::string_view name, BytesView content) {
        const Folder& package = services().files->package;
        std::filesystem::create_directories(package.locate(name).parent_path());
        package.write(name, content);
    }

private:
    TemporaryFolder _folder;
    Runtime _runtime;
    DesktopServices _services{
        {.packageFolder = _folder.path() / "package", .dataFolder = _folder.path() / "data", .isScripted = true}};

protected:
    const Ref<FakeHttpClient> http = make<FakeHttpClient>();
};

} // namespace lumbrook
