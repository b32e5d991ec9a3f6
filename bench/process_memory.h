#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace hm {

/// A figure of this process's memory, such as "VmRSS:".
inline double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024 / 1e6;
}

}  // namespace hm
