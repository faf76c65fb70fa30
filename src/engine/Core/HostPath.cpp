/*
 * Turns a game file name into a host path by replacing each backslash with a slash.
 */
#include "engine/Core/HostPath.hpp"

#include <algorithm>

std::string HostPath(const std::string& gameName) {
    std::string result = gameName;
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}
