// Where the running program finds its data: an installation keeps it under share/zorlin, a build tree beside the
// program. The installed folder's place relative to the program is fixed when the build is configured.
#include <filesystem>
#include "resources.h"

#ifndef ZORLIN_DATA_FROM_PROGRAM
#define ZORLIN_DATA_FROM_PROGRAM "../share/zorlin"
#endif

namespace fs = std::filesystem;

namespace eng {

std::string dataDirFor(const std::string& programFolder, const std::string& installedData) {
    const fs::path installed = (fs::path(programFolder) / installedData).lexically_normal();
    std::error_code error;
    if (!installedData.empty() && fs::is_directory(installed, error)) return installed.string();
    return programFolder;
}

std::string dataDir() {
    static const std::string folder = dataDirFor(programDir(), ZORLIN_DATA_FROM_PROGRAM);
    return folder;
}

}  // namespace eng
