#include "core/utils/LogUtil.h"
#include "core/utils/DisplayUtil.h"
#include "platform/data/Json.h"
#include "platform/data/Url.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "support/ViewTest.h"

namespace lumbrook {
namespace {

using LogUtilTest = ViewTest;

TEST_F(LogUtilTest, DumpIndentsEachLevelAndSkipsItsOwnKey) {
    const Value value = Value::object(
        {{"name", "Ann"}, {"dump", 1}, {"levels", Value::list({3, Value::object({{"stars", 2}})})}, {"none", Value()}});
    EXPECT_EQ(LogUtil::dump(value), "object {\n"
                                    "    levels: object {\n"
                                    "        0: 3\n"
                                    "        1: object {\n"
                                    "            stars: 2\n"
                                    "        }\n"
                                    "    }\n"
                                    "    name: Ann\n"
                                    "    none: null\n"
                                    "}\n");
    EXPECT_EQ(LogUtil::dump(Value(), 2), "null\n");
    EXPECT_EQ(LogUtil::join(",", {LogUtil::textOf("a"), LogUtil::textOf(1), LogUtil::textOf(true)}), "a,1,true");
    testing::internal::CaptureStderr();
    LogUtil::log("shown", 2.5);
    LogUtil::CONSOLE_LOGGING = false;
    LogUtil::log("hidden");
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("hidden"), std::string::npos);
}

TEST_F(LogUtilTest, AReportGoesOutOnlyWithTheSwitchAnEndpointAndNoFilteredText) {
    const auto sent = [this](const Value& report) {
        const std::size_t before = http->requests.size();
        LogUtil::logRemotely(report, "u1");
        return http->requests.size() > before;
    };
    const Value merge = Value::object({{"type", "Merge Error"}});
    const Value products = Value::object({{"type", "IAB Products Failed"}, {"errorData", "none"}});
    LogUtil::REMOTE_LOGGING_ENDPOINT = "http://logs/report";
    EXPECT_FALSE(sent(merge));
    LogUtil::REMOTE_LOGGING = true;
    LogUtil::REMOTE_ERRORS_FILTER = {"IAB"};
    EXPECT_FALSE(sent(products));
    ASSERT_TRUE(sent(merge));
    const Value form = url::decodeForm(http->requests.back().body);
    EXPECT_EQ(http->requests.back().url, "http://logs/report");
    EXPECT_EQ(json::parse(form["log"].toText()), merge);
    EXPECT_EQ(form["userId"].toText(), "u1");
    EXPECT_EQ(form["platform"].toText(), DisplayUtil::getPlatform());
    LogUtil::REMOTE_LOGGING_ENDPOINT.clear();
    EXPECT_FALSE(sent(merge));
}

TEST_F(LogUtilTest, TheOverlayShowsTheLatestFiftyLinesOnlyWhenEnabled) {
    OnScreenLogger::log("nowhere");
    EXPECT_EQ(OnScreenLogger::box(), nullptr);
    OnScreenLogger::createDebugWindow(stage, 12);
    const Ref<TextField> box = OnScreenLogger::box();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->parent(), stage.get());
    EXPECT_EQ(box->bounds(), (Rectangle{10, 0, STAGE_WIDTH - 20.0, STAGE_HEIGHT * 2 / 3.0}));
    EXPECT_FALSE(box->touchable);
    OnScreenLogger::log("off");
    EXPECT_EQ(box->text(), "");

    OnScreenLogger::enabled = true;
    runtime().step(6);
    for (int line = 1; line <= 51; ++line)
        OnScreenLogger::log("line", line);
    EXPECT_EQ(box->text().substr(0, 14), "100: line 2 \n1");
    EXPECT_EQ(std::ranges::count(box->text(), '\n'), 50);
    EXPECT_TRUE(box->text().ends_with("100: line 51 \n"));
}

} // namespace
} // namespace lumbrook
