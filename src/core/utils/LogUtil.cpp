#include "core/utils/LogUtil.h"

#include "core/service/ServiceCaller.h"
#include "core/utils/DisplayUtil.h"
#include "platform/data/Json.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace lumbrook {

namespace {

struct Overlay {
    Weak<TextField> box;
    std::deque<std::string> lines;
};

Overlay& overlay() {
    static Overlay shown;
    return shown;
}

} // namespace

std::string LogUtil::join(std::string_view separator, const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        if (&text != texts.data())
            joined += separator;
        joined += text;
    }
    return joined;
}

void LogUtil::writeLine(const std::string& text) {
    if (CONSOLE_LOGGING)
        logLine(LogLevel::Info, text);
}

void LogUtil::logRemotely(const Value& logObj, const std::string& userId, bool isMobile) {
    const std::string text = json::write(logObj);
    const auto isInText = [&](const std::string& filter) { return text.find(filter) != text.npos; };
    if (!REMOTE_LOGGING || REMOTE_LOGGING_ENDPOINT.empty() || std::ranges::any_of(REMOTE_ERRORS_FILTER, isInText))
        return;
    ServiceCaller::call(
        REMOTE_LOGGING_ENDPOINT, {}, {},
        Value::object({{"log", text}, {"userId", userId}, {"platform", DisplayUtil::getPlatform(isMobile)}}));
}

std::string LogUtil::dump(const Value& val, int ident) {
    if (!val.isObject() && !val.isList())
        return textOf(val) + '\n';
    const std::string indent(4 * static_cast<std::size_t>(std::max(ident, 0)), ' ');
    std::string text = "object {\n";
    const auto member = [&](const std::string& key, const Value& value) {
        if (key != "dump")
            text += indent + "    " + key + ": " + dump(value, ident + 1);
    };
    if (val.isObject()) {
        for (const auto& [key, value] : val.members())
            member(key, value);
    } else {
        for (std::size_t index = 0; index < val.items().size(); ++index)
            member(std::to_string(index), val.items()[index]);
    }
    return text + indent + "}\n";
}

void OnScreenLogger::createDebugWindow(Ptr<Stage> stage, double fontSize) {
    if (!stage)
        return;
    const auto box = make<TextField>(stage->stageWidth() - 20, stage->stageHeight() * 2 / 3, "", fontSize);
    box->touchable = false;
    box->hAlign = HAlign::Left;
    box->vAlign = VAlign::Top;
    box->glow = GlowFilter{.color = 0xFFFFFF, .alpha = 1, .blur = 2, .strength = 10};
    box->x = 10;
    stage->addChild(box);
    overlay() = {box, {}};
}

Ref<TextField> OnScreenLogger::box() {
    return overlay().box.lock();
}

void OnScreenLogger::addLine(const std::vector<std::string>& texts) {
    Overlay& shown = overlay();
    std::string line = std::to_string(runtime().clock().millis()) + ": ";
    for (const std::string& text : texts)
        line += text + ' ';
    shown.lines.push_back(std::move(line));
    if (shown.lines.size() > MAX_LINES)
        shown.lines.pop_front();
    std::string all;
    for (const std::string& each : shown.lines)
        all += each + '\n';
    box()->setText(std::move(all));
}

} // namespace lumbrook
