#pragma once

#include "core/utils/MathUtil.h"
#include "platform/data/Numbers.h"

#include <algorithm>
#include <functional>
#include <optional>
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

    /// getRandomElement() that also takes the element out of the list.
    template <class T>
    static std::optional<T> takeRandomElement(std::vector<T>& array) {
        if (array.empty())
            return std::nullopt;
        const auto chosen = array.begin() + randomIndex(array.size());
        std::optional<T> element = std::move(*chosen);
        array.erase(chosen);
        return element;
    }

    template <class T, class U>
    static bool arrayContainsValue(const std::vector<T>& array, const U& value) {
        return std::find(array.begin(), array.end(), value) != array.end();
    }

    /// Removes every occurrence. The value is copied, as it may be one of the elements.
    template <class T, class U>
    static void removeValueFromArray(std::vector<T>& array, U value) {
        std::erase(array, value);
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
};

} // namespace lumbrook
