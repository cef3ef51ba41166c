#pragma once

#include <string>

// A failure raises QelExceptSys when `throwOnError` is set, and gives the empty text otherwise.

namespace qelutils {

/// The system's directory for temporary files, with its trailing backslash.
std::string GetTempDir(bool throwOnError);

/// A new name in that directory or in the current one, beginning with up to three characters of `prefix`. No
/// file is left behind. `ext`, unless empty, replaces the extension; only `untilFree` makes sure that the
/// name is still unused after that.
std::string MakeTempFileName(const std::string& prefix, const std::string& ext, bool useTempDir,
                             bool untilFree, bool throwOnError);

}  // namespace qelutils
