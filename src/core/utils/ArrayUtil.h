#pragma once

#include "core/utils/MathUtil.h"
#include "platform/data/Numbers.h"
#include "platform/data/Value.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumbrook {

/// Picks from, shuffles and measures lists. A `filter` is a function or a member pointer that gives an element's
/// number; elements whose number is NaN are passed over.
class ArrayUtil {
public:
    /// A shuffled copy. Each element is swapped with any other, so some orders are slightly likelier than others.
    template <class T>
    [[nodiscard]] static std::vector<T> shuffle(std::vector<T> array) {
        for (T& element : array)
            std::swap(element, array[randomIndex(array.size())]);
        return array;
    }

    /// Unset for an empty list.
    template <class T>
    static std::optional<T> getRandomElement(const std::vector<T>& array) {
        return array.empty() ? std::nullopt : std::optional<T>(array[randomIndex(array.size())]);
    }

    /// With `removeElement`, also takes the element out of the list.
    template <class T>
    static std::optional<T> getRandomElement(std::vector<T>& array, bool removeElement) {
        if (array.empty())
            return std::nullopt;
        const auto chosen = array.begin() + randomIndex(array.size());
        if (!removeElement)
            return *chosen;
        std::optional<T> element = std::move(*chosen);
        array.erase(chosen);
        return element;
    }

    /// The values of any range (a list, a map's values are its pairs) in its order.
    template <class Range>
    static auto toArray(const Range& iterable) {
        return std::vector<std::ranges::range_value_t<Range>>(std::ranges::begin(iterable), std::ranges::end(iterable));
    }

    /// A shallow copy; unset for a missing list.
    template <class T>
    static std::optional<std::vector<T>> copyArray(const std::vector<T>* array) {
        return array ? std::optional(*array) : std::nullopt;
    }

    template <class T>
    static bool arraysAreEqual(const std::vector<T>& first, const std::vector<T>& second) {
        return first == second;
    }

    template <class T, class U>
    static bool arrayContainsValue(const std::vector<T>& array, const U& value) {
        return std::find(array.begin(), array.end(), value) != array.end();
    }

    /// Removes every occurrence; in a list of values a number and its text count as one. The value is copied, as it
    /// may be one of the elements.
    template <class T, class U>
    static void removeValueFromArray(std::vector<T>& array, U value) {
        std::erase_if(array, [&value](const T& element) { return isLooselyEqual(element, value); });
    }

    /// The first occurrence of each element, in order.
    template <class T>
    static std::vector<T> createUniqueCopy(const std::vector<T>& array) {
        std::vector<T> unique;
        for (const T& element : array) {
            if (!arrayContainsValue(unique, element))
                unique.push_back(element);
        }
        return unique;
    }

    /// The first list and then the second, each element only where it occurs first; in a list of values a number and
    /// its text count as one. (`union` is taken in C++.)
    template <class T>
    static std::vector<T> union_(const std::vector<T>& first, const std::vector<T>& second) {
        std::vector<T> joined;
        for (const auto* list : {&first, &second}) {
            for (const T& element : *list) {
                const auto isSame = [&element](const T& earlier) { return isLooselyEqual(earlier, element); };
                if (std::ranges::none_of(joined, isSame))
                    joined.push_back(element);
            }
        }
        return joined;
    }

    /// Each distinct element once.
    template <class T>
    static std::vector<T> getUniqueArray(const std::vector<T>& items) {
        return createUniqueCopy(items);
    }

    /// For each distinct value of a property, the first element that has it.
    template <class T, class Property>
    static std::vector<T> getUniqueArrayByProperty(const std::vector<T>& items, Property prop) {
        std::vector<T> unique;
        for (const T& element : items) {
            const auto isSame = [&](const T& kept) { return std::invoke(prop, kept) == std::invoke(prop, element); };
            if (std::ranges::none_of(unique, isSame))
                unique.push_back(element);
        }
        return unique;
    }

    /// How often each element occurs, by its text.
    template <class T>
    static std::map<std::string, int> countArrayValues(const std::vector<T>& array) {
        std::map<std::string, int> counts;
        for (const T& element : array) {
            if constexpr (std::is_arithmetic_v<T>)
                ++counts[numberToText(static_cast<double>(element))];
            else
                ++counts[std::string(element)];
        }
        return counts;
    }

    /// The elements of the first list, repeats included, that occur in the second.
    template <class T>
    static std::vector<T> intersect(std::vector<T> first, const std::vector<T>& second) {
        std::erase_if(first, [&](const T& element) { return !arrayContainsValue(second, element); });
        return first;
    }

    /// The earliest of the largest elements.
    template <class T, class Filter = std::identity>
    static std::optional<T> getMaxElement(const std::vector<T>& array, Filter filter = {}) {
        return bestElement(array, filter, std::greater<>());
    }

    /// The earliest of the smallest elements.
    template <class T, class Filter = std::identity>
    static std::optional<T> getMinElement(const std::vector<T>& array, Filter filter = {}) {
        return bestElement(array, filter, std::less<>());
    }

    /// The mean, to which an element without a number adds 0. NaN for an empty list.
    template <class T, class Filter = std::identity>
    static double getAvgValue(const std::vector<T>& array, Filter filter = {}, bool round = false) {
        double sum = 0;
        for (const T& element : array) {
            if (const double value = std::invoke(filter, element); !std::isnan(value))
                sum += value;
        }
        const double mean = sum / static_cast<double>(array.size());
        return round ? roundHalfUp(mean) : mean;
    }

private:
    static int randomIndex(std::size_t size) { return MathUtil::randomInt(0, static_cast<int>(size) - 1); }

    template <class T, class Filter, class IsBetter>
    static std::optional<T> bestElement(const std::vector<T>& array, Filter& filter, IsBetter isBetter) {
        std::optional<T> best;
        double bestValue = 0;
        for (const T& element : array) {
            const double value = std::invoke(filter, element);
            if (!std::isnan(value) && (!best || isBetter(value, bestValue))) {
                best = element;
                bestValue = value;
            }
        }
        return best;
    }

    /// Equality as removeValueFromArray and union_ see it: 1 and "1" are the same value, and so are 2.5 and "2.5".
    template <class T, class U>
    static bool isLooselyEqual(const T& element, const U& value) {
        if constexpr (std::is_same_v<T, Value>) {
            const Value other(value);
            const auto isTextOf = [](const Value& number, const Value& text) {
                return number.isNumber() && text.isText() && number.toText() == text.toText();
            };
            return element == other || isTextOf(element, other) || isTextOf(other, element);
        } else {
            return element == value;
        }
    }
};

} // namespace lumbrook
