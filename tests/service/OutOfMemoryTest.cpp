// A program of its own, linked so that every allocation passes through the functions below.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <new>
#include <utility>

#include "service/Peer.h"
#include "service/Samples.h"

namespace {

long liveBlocks = 0;
/// How many allocations succeed before the one that fails; negative when none is to.
long successesLeft = -1;
/// Whether memory stays exhausted after that.
bool failsForGood = false;
bool hasFailed = false;

}  // namespace

extern "C" {
void* __real_malloc(std::size_t size);
void __real_free(void* block);

void* __wrap_malloc(std::size_t size) {
    if (successesLeft == 0) {
        successesLeft = failsForGood ? 0 : -1;
        hasFailed = true;
        return nullptr;
    }
    successesLeft -= successesLeft > 0;
    ++liveBlocks;
    return __real_malloc(size);
}

void __wrap_free(void* block) {
    liveBlocks -= block != nullptr;
    __real_free(block);
}
}

// clang-format off
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return __wrap_malloc(size); }
void* operator new(std::size_t size) { void* block = __wrap_malloc(size); return block ? block : throw std::bad_alloc(); }
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { __wrap_free(block); }
void operator delete(void* block, std::size_t) noexcept { __wrap_free(block); }
void operator delete[](void* block) noexcept { __wrap_free(block); }
void operator delete[](void* block, std::size_t) noexcept { __wrap_free(block); }
// clang-format on

namespace service_test {
namespace {

#ifdef _WIN32
// MinGW's reserve for exceptions is guarded by a mutex that is itself allocated on first use.
constexpr bool kCanThrowWithoutMemory = false;
#else
constexpr bool kCanThrowWithoutMemory = true;
#endif

/// Fails the first allocation of `call`, then the second, and so on until it gets through.
void FailEachAllocation(Peer& peer, int expected, const std::function<int()>& call) {
    // What is allocated once and kept is not under test. On Windows that includes a thread's first exception.
    EXPECT_THROW(throw std::bad_alloc(), std::bad_alloc);
    ASSERT_EQ(call(), expected);
    peer.destroy();
    for (const bool forGood : {false, true}) {
        if (forGood && !kCanThrowWithoutMemory) {
            continue;
        }
        failsForGood = forGood;
        long failing = 0;
        do {
            const long liveBefore = liveBlocks;
            hasFailed = false;
            successesLeft = failing++;
            const int error = call();
            std::array<char, 256> text;
            peer.soap_sprint_fault(text.data(), text.size());
            successesLeft = -1;

            // zlib reports its own allocations, and the runtime can do without a few of its.
            ASSERT_TRUE(error == expected || error == SOAP_EOM || error == SOAP_ZLIB_ERROR)
                << error << " at " << failing;
            peer.destroy();
            ASSERT_EQ(call(), expected) << "after " << failing;
            peer.destroy();
            ASSERT_EQ(liveBlocks, liveBefore) << failing;
        } while (hasFailed);
        EXPECT_GT(failing, 20);
    }
}

TEST(ServiceOutOfMemory, SendingAndReceivingACar) {
    Peer maker;
    auto* car = static_cast<ns1__CarDataType*>(NewSample(&maker, service::type_ns1__CarDataType));
    car->carpartners->operator_ = car->carpartners->holder;
    ns1__GetCarResponseType answer;
    answer.car_data = car;
    const ns2__GetCarResponse whole{&answer};
    const std::string expected = maker.Written(service::type_ns2__GetCarResponse, &whole);

    Peer peer;
    ns2__CreateOrReplaceCarResponse stored;
    peer.Reply(Response("<return errorcode='0'/>"));
    FailEachAllocation(peer, SOAP_OK, [&] { return peer.CreateOrReplaceCar(nullptr, car, stored); });

    ns2__GetCarResponse response;
    peer.Reply(Http(Compress(Envelope(expected)), "200 OK", "Content-Encoding: gzip\r\n"));
    FailEachAllocation(peer, SOAP_OK, [&] {
        const int error = peer.GetCar(nullptr, "1", response);
        if (!error) {
            const long paused = std::exchange(successesLeft, -1);
            EXPECT_EQ(Peer().Written(service::type_ns2__GetCarResponse, &response), expected);
            successesLeft = paused;
        }
        return error;
    });
}

TEST(ServiceOutOfMemory, ReceivingAFault) {
    Peer peer;
    ns2__GetVersionResponse response;
    peer.Reply(
        Envelope("<env:Fault><faultcode>env:Server</faultcode><faultstring>No</faultstring>"
                 "<detail>why</detail></env:Fault>",
                 "<ns1:StringType id='a' value='longer than a string holds by itself'/>"));
    FailEachAllocation(peer, SOAP_SVR_FAULT, [&] { return peer.GetVersion(response); });
}

TEST(ServiceOutOfMemory, InstantiateAlwaysSaysSo) {
    Peer peer;
    failsForGood = false;
    for (const long successes : {0, 1}) {
        for (const int count : {-1, 2}) {
            peer.error = SOAP_OK;
            successesLeft = successes;
            const auto* made = soap_instantiate_ns2__GetPartner(&peer, count);
            successesLeft = -1;
            EXPECT_EQ(made, nullptr);
            EXPECT_EQ(peer.error, SOAP_EOM);
        }
    }
}

}  // namespace
}  // namespace service_test
