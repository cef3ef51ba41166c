#include "QelUtils/system/WindowsRoutines.h"

#include <gtest/gtest.h>

namespace {

using namespace qelutils;

TEST(WindowsRoutines, WaitingSkipsNullHandles) {
    const HANDLE handles[] = {CreateEventA(nullptr, TRUE, FALSE, nullptr), nullptr,
                              CreateEventA(nullptr, TRUE, TRUE, nullptr)};
    EXPECT_EQ(WaitForObjects(3, handles, /*waitAll=*/false, 0), WAIT_OBJECT_0 + 1);
    EXPECT_EQ(WaitForObjects(3, handles, /*waitAll=*/true, 0), DWORD{WAIT_TIMEOUT});
    CloseHandle(handles[0]);
    CloseHandle(handles[2]);
}

TEST(WindowsRoutines, ProcessingEmptiesTheQueueWithinTheFilter) {
    EXPECT_FALSE(ProcessMessages());
    PostMessageA(nullptr, WM_USER, 0, 0);
    PostMessageA(nullptr, WM_USER, 0, 0);
    EXPECT_FALSE(ProcessMessages(nullptr, WM_APP, WM_APP));
    EXPECT_TRUE(ProcessMessages());
    EXPECT_FALSE(ProcessMessages());
}

}  // namespace
