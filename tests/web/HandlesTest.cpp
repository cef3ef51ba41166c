/*
 * Exercises the handler numbers that the C interface gives out and the export table of the loaded
 * library. Creating, destroying and first use of a handle draw on one table of a hundred numbers
 * that outlives a single test, so the fixture empties it afterwards and the expected numbers start
 * again from 0. The last test needs no handler and reads the module's image in memory.
 */
#include <windows.h>

#include "web/Handler.h"

namespace {

std::uint32_t Create() {
    // Starts from a value outside the range, so a call that reported success without writing a
    // number would yield 999.
    std::uint32_t handle = 999;
    EXPECT_EQ(wsqdnCreateHandler(&handle), 0U);
    return handle;
}

class Handles : public testing::Test {
protected:
    ~Handles() override {
        for (std::uint32_t handle = 0; handle < 100; ++handle) {
            wsqdnDestroyHandler(handle);
        }
    }
};

TEST_F(Handles, AreTheLowestFreeNumbersBelowAHundred) {
    // The null output is refused while every number is still free, and it uses none up: the loop
    // below still gets 0 first.
    EXPECT_EQ(wsqdnCreateHandler(nullptr), 8U);
    for (std::uint32_t expected = 0; expected < 100; ++expected) {
        ASSERT_EQ(Create(), expected);
    }
    std::uint32_t handle = 999;
    EXPECT_EQ(wsqdnCreateHandler(&handle), 10U);
    EXPECT_EQ(handle, 999U);

    EXPECT_EQ(wsqdnDestroyHandler(1), 0U);
    EXPECT_EQ(wsqdnDestroyHandler(1), 0U);
    EXPECT_EQ(Create(), 1U);
}

TEST_F(Handles, OutOfRangeAreRefused) {
    char notABlock = 0;
    EXPECT_EQ(wsqdnInit(150, "http://127.0.0.1/"), 10U);
    EXPECT_EQ(wsqdnDestroyHandler(100), 10U);
    EXPECT_EQ(wsqdnDestroyHandler(0xFFFFFFFF), 10U);
    EXPECT_EQ(wsqdnGetLastErrorText(150), Ansi(L"Obiectul  lipseşte!"));
    // The address of a local is no heap block, so freeing it under handle 150 would do damage; the
    // call must leave it alone.
    wsqdnDelete(150, &notABlock);
}

TEST_F(Handles, ThatAreFreeGetAHandlerOnFirstUse) {
    dv_partner_datatype* partner = nullptr;
    // 2900 instead of 10 shows that a free number within the range is accepted. This call and the
    // next take up 0 and 1, which is why Create then gives 2.
    EXPECT_EQ(wsqdnGetPartner(0, 1, &partner), 2900U);
    EXPECT_EQ(wsqdnSetLogLevel(0xFFFFFFFF, 2), 0U);
    EXPECT_EQ(Create(), 2U);
}

TEST(Exports, HaveTheirDecoratedNamesAndOrdinalsAndAreTheOnlyOnes) {
    // A name's place in this array is its ordinal, counted from 1, so the order matters.
    const char* const byOrdinal[] = {
        "GetLastErrorText@4",
        "Delete@8",
        "Init@8",
        "UserInit@8",
        "GetVersion@8",
        "ChangePassword@8",
        "GetPartner@12",
        "CreateOrReplacePartner@12",
        "SearchPartner@12",
        "GetCar@12",
        "CreateOrReplaceCar@12",
        "SearchCar@12",
        "CreateHistoryOfRepair@12",
        "GetHistoryOfRepairs@16",
        "CreateBill@12",
        "SetLogLevel@8",
        "CreateOrReplaceAddress@16",
        "CreateOrReplaceConnect@16",
        "PutStoreMove@16",
        "CreateCarAttachment@12",
        "GetCarAttachments@12",
        "ReplaceCarAttachment@16",
        "DeleteCarAttachment@8",
        "GetCarAttachment@12",
        "CheckPartner@12",
        "CheckCar@12",
        "CreateHandler@4",
        "DestroyHandler@4",
        "CreateOrReplaceProduct@12",
        "GetProduct@12",
        "GetProductA@12",
        "GetSameProducts@16",
        "GetSameProductsA@12",
        "CreateOrReplacePrices@12",
        "CreateOrReplaceWarehouse@12",
        "GetWarehouse@12",
    };
    const HMODULE library = GetModuleHandleA("QelDalvane.dll");
    int ordinal = 0;
    for (const char* name : byOrdinal) {
        const FARPROC function = GetProcAddress(library, (std::string("_wsqdn") + name).c_str());
        EXPECT_NE(function, nullptr) << name;
        EXPECT_EQ(function, GetProcAddress(library, MAKEINTRESOURCEA(++ordinal))) << name;
    }

    const auto* image = reinterpret_cast<const char*>(library);
    const auto& headers = *reinterpret_cast<const IMAGE_NT_HEADERS*>(
        image + reinterpret_cast<const IMAGE_DOS_HEADER*>(image)->e_lfanew);
    const auto& exports = *reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
        image + headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
    EXPECT_STREQ(image + exports.Name, "qeldalvane.dll");
    // Together with the 36 lookups above, these counts leave no room for a further export, with or
    // without a name.
    EXPECT_EQ(exports.NumberOfFunctions, 36U);
    EXPECT_EQ(exports.NumberOfNames, 36U);
}

}  // namespace
