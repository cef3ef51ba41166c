#pragma once

#include <qeldalvane.h>
#include <windows.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

/// The library as an application sees it that loads it at run time. Unloads it again.
class LoadedDll {
    struct Unload {
        void operator()(HMODULE module) const { FreeLibrary(module); }
    };
    std::unique_ptr<std::remove_pointer_t<HMODULE>, Unload> module;

public:
    /// Raises std::runtime_error when the file cannot be loaded.
    explicit LoadedDll(const std::string& fileName) : module(LoadLibraryA(fileName.c_str())) {}

    /// An export, by its decorated name.
    template <class Function>
    Function* Find(const char* name) const {
        const FARPROC address = module ? GetProcAddress(module.get(), name) : nullptr;
        if (!address) {
            throw std::runtime_error(std::string("The library did not load, or lacks ") + name);
        }
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(address));
    }

    decltype(&wsqdnCreateHandler) CreateHandler = Find<decltype(wsqdnCreateHandler)>("_wsqdnCreateHandler@4");
    decltype(&wsqdnInit) Init = Find<decltype(wsqdnInit)>("_wsqdnInit@8");
    decltype(&wsqdnUserInit) UserInit = Find<decltype(wsqdnUserInit)>("_wsqdnUserInit@8");
    decltype(&wsqdnSetLogLevel) SetLogLevel = Find<decltype(wsqdnSetLogLevel)>("_wsqdnSetLogLevel@8");
    decltype(&wsqdnChangePassword) ChangePassword =
        Find<decltype(wsqdnChangePassword)>("_wsqdnChangePassword@8");
};
