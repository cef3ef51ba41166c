#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

#include "support/ImportPatch.h"
#include "support/LoadedDll.h"
#include "support/TempFolder.h"
#include "support/Texts.h"
#include "web/Handler.h"

inline HMODULE ImportedLibrary() {
    return GetModuleHandleA("QelDalvane.dll");
}

inline Reply Success() {
    return GzipReply(SoapAnswer(R"(<return errorcode="0"/>)"));
}

/// A signed-on handler for tests that fail thousands of calls. The log is written, but takes no room.
class BusyHandler : public ScriptedHandler {
    static std::FILE* OpenNothing(const char* /*name*/, const char* mode) { return std::fopen("NUL", mode); }

    const ImportPatch discardedLog{ImportedLibrary(), "fopen", OpenNothing};
};

/// For tests that load a copy of the library, which starts afresh and has log files of its own.
class LibraryCopy : public testing::Test {
protected:
    static constexpr char kName[] = "Atelier.dll";

    const TempFolder folder;
    const std::string fileName = folder.Write(kName, FileContents(QDN_DLL));
};
