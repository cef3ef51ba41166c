#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

class QelDalvane;

/// The library's own module while it is attached to the process, else null.
extern HMODULE g_hModule;

/// What wsqdnGetLastErrorText hands out when there is no handler to ask.
extern std::string g_DefaultErrorText;

/// The handler of a handle, which is made if the handle is free; kAnySlot takes the lowest free one.
/// `indexOut`, unless null, receives the handle. Null when no handler can be made. Raises code 10 for a
/// handle out of range, and when none is free.
QelDalvane* LookupHandler(std::uint32_t handle, std::uint32_t* indexOut = nullptr);

/// Destroys the handler of a handle, if it has one. Raises code 10 for a handle out of range.
void ReleaseHandler(std::uint32_t handle);
