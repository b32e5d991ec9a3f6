/*
 * Creates a uniquely named folder and deletes it on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>

namespace hm {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "harrowmede-XXXXXX";
    // mkdtemp writes the final name over the X's in place.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace hm
