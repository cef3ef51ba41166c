#include "QelUtils/files/TempNames.h"

#include "QelUtils/files/Deleting.h"
#include "QelUtils/files/Directories.h"
#include "QelUtils/files/FileErrors.h"
#include "QelUtils/files/Paths.h"
#include "QelUtils/files/QueryPath.h"

namespace qelutils {

std::string GetTempDir(bool throwOnError) {
    std::string dir = QueryPath(GetTempPathA);
    CheckSystemResult(!dir.empty(), throwOnError);
    return dir;
}

std::string MakeTempFileName(const std::string& prefix, const std::string& ext, bool useTempDir,
                             bool untilFree, bool throwOnError) {
    const std::string dir = useTempDir ? GetTempDir(throwOnError) : GetCurrentDir(throwOnError);
    if (dir.empty()) {
        return {};
    }
    std::string name;
    do {
        char created[MAX_PATH];
        if (!CheckSystemResult(GetTempFileNameA(dir.c_str(), prefix.c_str(), 0, created), throwOnError)) {
            return {};
        }
        RemoveFile(created, false, false);
        name = ext.empty() ? created : ChangeFileExt(created, ext);
    } while (untilFree && PathExists(name, false));
    return name;
}

}  // namespace qelutils
