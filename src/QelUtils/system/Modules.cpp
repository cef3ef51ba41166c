#include "QelUtils/system/Modules.h"

#include "QelUtils/errors/Raise.h"

using qelutils::ReportLastError;

namespace {

constexpr const char* kUnit = "QelWinUtils";

}  // namespace

std::string ModuleName(HMODULE module, bool throwOnError) {
    char name[MAX_PATH] = {};
    if (GetModuleFileNameA(module, name, MAX_PATH - 1) == 0) {
        ReportLastError(throwOnError, kUnit, {"ModuleName"});
    }
    return name;
}

HMODULE ModuleHandleByObject(const void* address, bool throwOnError) {
    constexpr DWORD kFlags =
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    static const char inThisModule = 0;
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(kFlags, address ? static_cast<const char*>(address) : &inThisModule, &module)) {
        ReportLastError(throwOnError, kUnit, {"ModuleHandleByObject"});
    }
    return module;
}

HMODULE ModuleHandleByName(const std::string& moduleName, bool throwOnError) {
    const HMODULE module = GetModuleHandleA(moduleName.empty() ? nullptr : moduleName.c_str());
    if (!module) {
        ReportLastError(throwOnError, kUnit, {moduleName});
    }
    return module;
}

std::string ModuleNameByObject(const void* address, bool throwOnError) {
    const HMODULE module = ModuleHandleByObject(address, throwOnError);
    return module ? ModuleName(module, throwOnError) : std::string();
}
