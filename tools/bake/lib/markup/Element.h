#pragma once

#include "Support.h"
#include "platform/display/Geometry.h"

namespace lumbrook::bake {

/// An XML element that remembers where it was written.
struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    std::string where; // "file:line"

    static Element read(const Path& file);

    const std::string* find(std::string_view attribute) const;
    bool has(std::string_view attribute) const { return find(attribute) != nullptr; }
    /// Without a fallback, a missing attribute is an error.
    const std::string& text(std::string_view attribute) const;
    std::string text(std::string_view attribute, std::string_view fallback) const;
    double number(std::string_view attribute) const;
    double number(std::string_view attribute, double fallback) const;
    /// Two numbers, or one for both.
    Point pair(std::string_view attribute) const;
    Point pair(std::string_view attribute, Point fallback) const;
    void set(std::string_view attribute, std::string value);

    /// The name of the source file, with its folders below `root` joined by dashes and without its extension.
    std::string sourceName(const Path& root) const;
    /// Fails on an attribute that is not in the blank-separated list.
    void allowOnly(std::string_view known) const;
    template <class... Args>
    [[noreturn]] void fail(fmt::format_string<Args...> reason, Args&&... args) const {
        throw ContentError(where, fmt::format(reason, std::forward<Args>(args)...));
    }
};

/// The attribute of a clip's part that moves it in one sequence starts with this.
inline constexpr std::string_view SEQUENCE_PREFIX = "on-";

} // namespace lumbrook::bake
