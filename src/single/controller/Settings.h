#pragma once

#include <string>

namespace lumbrook {

/// The addresses and keys that depend on who runs the game. Each has a flag.
struct Settings {
    std::string apiPath = "https://game.example.org/api";
    std::string contentPath = "https://content.example.org";
    std::string statsHost = "https://stats.example.org";
    std::string statsToken = "00000000000000000000000000000000";
    std::string sharePath = "https://share.example.org";
    /// Where the help button writes to in place of the game data's CONTACT_US_MAIL; empty keeps that one.
    std::string supportMail;
    std::string appStoreId = "0000000000";
    std::string androidAppId = "org.example.lumbrook";
    // Signing and enciphering are switched off, so these are unused unless a build turns them on.
    std::string signingKey;
    std::string cipherKey;
    /// Differs between packages, so that game data cached under another package is fetched anew.
    std::string packageStamp;
};

} // namespace lumbrook
