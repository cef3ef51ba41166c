#include "QelUtils/system/SharedArray.h"

#include <gmock/gmock.h>

#include <set>
#include <stdexcept>
#include <thread>

#include "support/Errors.h"

struct Widget {
    Widget() {
        if (refuse) {
            throw std::runtime_error("refused");
        }
        ++alive;
    }
    ~Widget() { --alive; }

    static inline int alive = 0;
    static inline bool refuse = false;
    std::uint32_t value = 0;
};

namespace {

using namespace qelutils;

class HandleTable : public testing::Test {
protected:
    static constexpr std::uint32_t kCapacity = 8;

    HandleTable() { g_pSharedArrayRegistry = &registry; }
    ~HandleTable() override {
        registry.DestroyAll();
        g_pSharedArrayRegistry = nullptr;
    }

    Widget* Get(std::uint32_t index) { return table.Get(index, nullptr, nullptr, nullptr, true); }

    std::uint32_t Create() {
        std::uint32_t index = kAnySlot;
        table.Get(kAnySlot, nullptr, &index, nullptr, true);
        return index;
    }

    SharedArrayRegistry registry;
    SharedArrayT<Widget, kCapacity> table;
};

TEST_F(HandleTable, MakesEachObjectOnceAndReusesTheLowestFreeSlot) {
    EXPECT_EQ(Get(1), Get(1));
    EXPECT_EQ(Create(), 0U);
    EXPECT_EQ(Create(), 2U);
    registry.ReleaseHandle(1, true);
    registry.ReleaseHandle(1, true);
    EXPECT_EQ(Widget::alive, 2);
    EXPECT_EQ(Create(), 1U);

    registry.DestroyAll();
    EXPECT_EQ(Widget::alive, 0);
    EXPECT_EQ(Create(), 0U);
    registry.DestroyAll();
    EXPECT_EQ(Widget::alive, 0) << "a cleared table registers again";
}

TEST_F(HandleTable, RefusesAnIndexBeyondItsEndAndANewObjectWhenFull) {
    for (std::uint32_t i = 0; i < kCapacity; ++i) {
        Create();
    }
    EXPECT_THAT([&] { Get(kCapacity); }, Raises(10));
    EXPECT_THAT([&] { registry.ReleaseHandle(kAnySlot, true); }, Raises(10));
    EXPECT_THAT([&] { Create(); }, testing::ThrowsMessage<QelExceptBaseArg>(
                                       testing::HasSubstr("class: Widget, index: -1 (max: 8)")));
    EXPECT_EQ(table.Get(kCapacity, nullptr, nullptr, nullptr, false), nullptr);
}

TEST_F(HandleTable, GivesNothingWithoutARegistryOrWhenTheObjectCannotBeMade) {
    Widget fallback;
    g_pSharedArrayRegistry = nullptr;
    EXPECT_EQ(table.Get(0, &fallback, nullptr, nullptr, true), &fallback);

    g_pSharedArrayRegistry = &registry;
    Widget::refuse = true;
    EXPECT_EQ(Get(0), nullptr);
    Widget::refuse = false;
    EXPECT_EQ(Create(), 0U);
}

TEST_F(HandleTable, CallsASlotsCallbackOnce) {
    const auto add = [](Widget* widget, std::uint32_t amount) { widget->value += amount; };
    const Widget* widget = table.Get(3, nullptr, nullptr, add, true);
    registry.Register(&table);
    registry.ForEachHandle(3, 5, true);
    registry.ForEachHandle(4, 7, true);
    EXPECT_EQ(widget->value, 5U);

    table.Invoke(3, 2, true);
    table.Invoke(kCapacity, 1, false);
    EXPECT_EQ(widget->value, 7U);
    EXPECT_THAT([&] { table.Invoke(kCapacity, 1, true); }, Raises(10));
}

TEST_F(HandleTable, GivesRacingThreadsDifferentSlots) {
    std::array<std::uint32_t, kCapacity> handles{};
    {
        std::vector<std::jthread> threads;
        for (std::uint32_t& handle : handles) {
            threads.emplace_back([&] { handle = Create(); });
        }
    }
    EXPECT_EQ(std::set(handles.begin(), handles.end()).size(), kCapacity);
}

}  // namespace
