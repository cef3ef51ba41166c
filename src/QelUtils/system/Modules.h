#pragma once

#include <windows.h>

#include <string>

// Look-ups of loaded modules. A failure raises QelExceptSys when `throwOnError` is set, and gives a null
// handle or the empty text otherwise. No reference count changes.

/// The full file name of a module, cut at 259 characters; a null module means the host program.
std::string ModuleName(HMODULE module, bool throwOnError);

/// The module that contains `address`; a null address means the module that this code is linked into.
HMODULE ModuleHandleByObject(const void* address, bool throwOnError);

/// The loaded module of that name; the empty name means the host program.
HMODULE ModuleHandleByName(const std::string& moduleName, bool throwOnError);

/// The full file name of the module that ModuleHandleByObject finds.
std::string ModuleNameByObject(const void* address, bool throwOnError);
