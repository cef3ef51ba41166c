#pragma once

#include <string>

#include "QelUtils/errors/StrVector.h"

namespace qelutils {

/// `text` with "%1", "%2" and so on replaced by those arguments, and "%%" by "%". A placeholder without an
/// argument stays whole. The arguments that no placeholder took are appended to `leftOver`, which may be
/// null; when none was taken, `leftOver` becomes a copy of all of them instead.
std::string SubstitutePlaceholders(const std::string& text, const StrVector& args, StrVector* leftOver);

/// The same, but each "%s" then takes the next argument left over, and those still left follow the text in
/// parentheses on a line of their own. What an argument holds is never taken for a placeholder.
std::string SubstituteArguments(const std::string& text, const StrVector& args);

/// `text` as it stands, followed by all the arguments as SubstituteArguments appends those left over.
std::string AppendArguments(const std::string& text, const StrVector& args);

}  // namespace qelutils
