/*
 * Links the platform's Apple sign-in service to the game. The service's answers arrive in the
 * private handlers, which update the user held here and pass the outcome on through the game's
 * dispatcher. startAppleAPI() has to run before loginUserApple() starts a sign-in, or no handler
 * hears the answer.
 */
#include "single/controller/applesign/AppleSignInManager.h"

#include "core/managers/StorageManager.h"
#include "platform/services/AppleSignInService.h"
#include "platform/services/Services.h"
#include "single/controller/Context.h"
#include "single/events/AppleSignInManagerEvent.h"

namespace lumbrook {

namespace {

constexpr const char* STORAGE_KEY = "appleSignIn";

Ref<AppleSignInManager> theManager;

} // namespace

AppleSignInManager& AppleSignInManager::instance() {
    if (!theManager)
        theManager = make<AppleSignInManager>();
    return *theManager;
}

void AppleSignInManager::disposeInstance() {
    release(theManager);
}

void AppleSignInManager::setUp() {
    Object::setUp();
    _user = Context::storageManager().userData()[STORAGE_KEY]["user"].toText();
}

void AppleSignInManager::startAppleAPI() {
    if (const Ref<AppleSignInService>& service = services().appleSignIn) {
        service->on(AppleSignInEvent::SUCCESS, this, &AppleSignInManager::onSuccess);
        service->on(AppleSignInEvent::ERROR, this, &AppleSignInManager::onError);
        service->on(AppleSignInEvent::REVOKED, this, &AppleSignInManager::onRevoked);
    }
}

void AppleSignInManager::loginUserApple() {
    if (!services().appleSignIn)
        return;
    // A user restored by setUp() is enough for success: the event goes out without asking the
    // service, and _credential stays unset.
    if (isAppleAuthenticated())
        Context::dispatcher().dispatch(AppleSignInManagerEvent::ON_APPLE_SIGN_IN_SUCCESS);
    else
        services().appleSignIn->signIn();
}

void AppleSignInManager::onSuccess(const AppleSignInEvent& event) {
    _credential = event;
    _user = event.user;
    // Saved and flushed before the event goes out, so listeners that read the stored entry find
    // the new user.
    Context::storageManager().userData().set(STORAGE_KEY, Value::object({{"user", _user}}));
    Context::storageManager().flushData();
    Context::dispatcher().dispatch(AppleSignInManagerEvent::ON_APPLE_SIGN_IN_SUCCESS);
}

// Clears only the state in memory. The stored entry stays, so a later setUp() can read the user
// again.
void AppleSignInManager::onError() {
    Context::dispatcher().dispatch(AppleSignInManagerEvent::ON_APPLE_SIGN_IN_FAIL);
    _user.clear();
    _credential.reset();
}

void AppleSignInManager::onRevoked() {
    // The stored sign-in still lets the start screen be skipped: it never gave the game server anything.
}

} // namespace lumbrook
