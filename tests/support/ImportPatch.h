#pragma once

#include <windows.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

/// Sends a loaded module's calls of one imported function to a replacement, for as long as it lives:
///
///     const ImportPatch patch(GetModuleHandleA("QelDalvane.dll"), "malloc", CountingMalloc);
///
/// Other modules are not touched, so the replacement reaches the real function by calling it as usual.
class ImportPatch {
public:
    /// Raises std::runtime_error when the module does not import a function of that name.
    template <class Function>
    ImportPatch(HMODULE module, std::string_view name, Function* replacement)
        : slot(FindSlot(module, name)), real(Exchange(reinterpret_cast<ULONG_PTR>(replacement))) {}
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;
    ~ImportPatch() { Exchange(real); }

private:
    template <class T>
    static T* At(HMODULE module, ULONG_PTR offset) {
        return reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
    }

    static ULONG_PTR& FindSlot(HMODULE module, std::string_view name) {
        const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
        const DWORD table =
            headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
        for (const auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, table); library->Name; ++library) {
            const auto* entry = At<ULONG_PTR>(module, library->OriginalFirstThunk);
            for (auto* address = At<ULONG_PTR>(module, library->FirstThunk); *entry; ++entry, ++address) {
                if (!IMAGE_SNAP_BY_ORDINAL(*entry) &&
                    At<char>(module, *entry + offsetof(IMAGE_IMPORT_BY_NAME, Name)) == name) {
                    return *address;
                }
            }
        }
        throw std::runtime_error("The module does not import " + std::string(name));
    }

    ULONG_PTR Exchange(ULONG_PTR address) {
        DWORD protection = 0;
        VirtualProtect(&slot, sizeof slot, PAGE_READWRITE, &protection);
        const ULONG_PTR previous = std::exchange(slot, address);
        VirtualProtect(&slot, sizeof slot, protection, &protection);
        return previous;
    }

    ULONG_PTR& slot;
    ULONG_PTR real;
};
