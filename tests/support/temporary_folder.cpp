/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * content at the end.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace plinth {

TemporaryFolder::TemporaryFolder() {
    // A string of its own, because mkdtemp writes the chosen name over the X's.
    std::string pattern = std::filesystem::temp_directory_path() / "plinth-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace plinth
