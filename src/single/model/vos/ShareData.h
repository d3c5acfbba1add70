#pragma once

#include <string>

namespace lumbrook {

/// The achievement that the share panel celebrates.
struct ShareData {
    // Keys of texts.
    std::string title;
    std::string subtitle;
    std::string footer;

    std::string subtitleParam;
    std::string picture;
    double pictureScale = 1;
    std::string shareType;
    int zone = 0;
    std::string helperId;
};

} // namespace lumbrook
