#pragma once

#include <limits>

// Narrows a wide intermediate result to T, holding it at T's limits instead of wrapping around.
template<typename T>
T saturate(long long value)
{
    if (value > static_cast<long long>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    if (value < static_cast<long long>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}
