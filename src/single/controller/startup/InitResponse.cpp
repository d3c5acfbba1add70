/*
 * Judges the server's init answer before anything is taken from it, and lays the player's stored
 * progress over it. isUsable asks for more than namesPlayer, which looks at the player alone.
 */
#include "single/controller/startup/InitResponse.h"

#include "platform/data/Value.h"
#include "single/controller/Context.h"
#include "single/model/shop/ProductsModel.h"
#include "single/model/vos/UserVO.h"

#include <algorithm>

namespace lumbrook::InitResponse {

bool isUsable(const Value& answer) {
    const auto hasObject = [&answer](const char* key) { return answer[key].isObject(); };
    return std::ranges::all_of(std::array{"userData", "fbData", "config", "revisions"}, hasObject) &&
           !answer["userData"]["userId"].toText().empty() &&
           (hasObject("products") || Context::productsModel().productsLoaded());
}

bool namesPlayer(const Value& answer) {
    return answer["userData"].isObject() && !answer["userData"]["userId"].toText().empty();
}

int starredLevel(const Value& userData) {
    return UserVO(userData).levelStars.lastLevel();
}

Value withLocalProgress(Value answer, const Value& record) {
    const Value served = answer["userData"];
    if (record["userData"]["userId"].toText() != served["userId"].toText())
        return answer;
    for (const char* key : {"userData", "helpers", "lives", "tutorials"}) {
        // A part that the record lacks stays as the server sent it, as does everything outside
        // these four keys.
        if (record[key])
            answer.set(key, record[key]);
    }
    // The loop may have replaced userData as a whole, so the server's ads_profile is put back from
    // the copy held in served.
    answer.edit("userData").set("ads_profile", served["ads_profile"]);
    return answer;
}

} // namespace lumbrook::InitResponse
