#include "standin/server/Features.h"

namespace lumbrook::standin {

namespace {

/// Tells the game the time, and where the content and the other services are.
void describe(Player& player, Value& answer) {
    const ServerContent& content = player.content();
    answer.set("currentTime", player.now() / 1000);
    answer.set("assetsPath", content.url() + "/content/");
    answer.set("pa", content.url() + "/helperMode");
    answer.edit("revisions").set("dataRev", content.dataRevision());

    Value& config = answer.edit("config");
    config.set("crossPromoEndpoint", content.url() + "/crossPromo.json");
    config.set("awsInitEndpoint", content.url() + "/getToken/game");
    config.set("awsRelayEndpoint", content.url() + "/postStat/game");
    config.set("awsXpromoInitEndpoint", content.url() + "/getToken/xpromo");
    config.set("awsXpromoRelayEndpoint", content.url() + "/postStat/xpromo");

    // The game takes an answer without these for a failed call.
    for (const char* required : {"fbData", "products"})
        answer.edit(required).editMembers();
}

} // namespace

void addServices(Features& features) {
    features.onInit(describe);
}

} // namespace lumbrook::standin
