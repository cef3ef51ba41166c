#include "QelUtils/errors/SoapErrors.h"

#include <gmock/gmock.h>
#include <stdsoap2.h>

#include <cstring>

#include "support/AnsiText.h"

namespace {

using namespace qelutils;
using testing::EndsWith;
using testing::StartsWith;

class SoapErrors : public testing::Test {
protected:
    SoapErrors() {
        flushes = 0;
        g_SoapLogFlush = [](struct soap*) -> std::uint32_t { return ++flushes; };
    }
    ~SoapErrors() override { g_SoapLogFlush = nullptr; }

    std::int32_t CodeOf(int error) {
        soap context;
        context.error = error;
        std::strcpy(context.tag, "item");
        return QelExceptSoap::ThrowFromSoap({"qeldalvane", "NULL", 1}, &context, &text, nullptr);
    }

    static inline std::uint32_t flushes = 0;
    std::string text;
};

TEST_F(SoapErrors, KeepTheCodesThatCallersKnow) {
    const std::pair<int, std::int32_t> cases[] = {
        {SOAP_CLI_FAULT, 2600},
        {SOAP_PUT_METHOD, 2615},
        {SOAP_DEL_METHOD, 2628},
        {SOAP_HTTP_METHOD, 2618},
        {SOAP_HTTP_ERROR, 2628},
        {SOAP_LENGTH, 2644},
        {SOAP_FD_EXCEEDED, 2645},
        {SOAP_EOF, 2646},
        {100, 2628},
        {599, 2628},
        {600, 3199},
        {SOAP_PATCH_METHOD, 2647},
        {SOAP_PATTERN, 2647},
        {SOAP_UTF_ERROR, 2647},
        {SOAP_END_TAG, 2647},
        {SOAP_ERR, 2647},
    };
    for (const auto& [error, code] : cases) {
        EXPECT_EQ(CodeOf(error), code) << error;
    }
    EXPECT_EQ(flushes, std::size(cases));
}

TEST_F(SoapErrors, PutTheElementOrTheStatusIntoTheText) {
    CodeOf(SOAP_ZLIB_ERROR);
    EXPECT_EQ(text, "Eroare Zlib/gzip: 'item'\r\n (ZLIB ERROR)");
    CodeOf(SOAP_NO_METHOD);
    EXPECT_THAT(text, StartsWith("Procedura 'item' nu este"));
    CodeOf(404);
    EXPECT_THAT(text, testing::AllOf(StartsWith("Eroare prelucrare HTTP.\r\n ("), EndsWith(", 404)")));
    CodeOf(SOAP_DEL_METHOD);
    EXPECT_THAT(text, EndsWith(", 17)"));
}

TEST_F(SoapErrors, NoErrorFlushesNothing) {
    EXPECT_EQ(CodeOf(SOAP_OK), 0);
    EXPECT_EQ(text, Ansi(L"Fără greşeli!"));
    EXPECT_EQ(flushes, 0U);
}

TEST_F(SoapErrors, FallIntoTheSameCategoryAsTheirCodes) {
    const std::pair<int, std::uint32_t> cases[] = {{3, 0},  {45, 0}, {12, 1}, {39, 1},  {-1, 2}, {28, 2},
                                                   {30, 3}, {31, 4}, {14, 5}, {404, 5}, {4, 7},  {20, 7}};
    for (const auto& [error, category] : cases) {
        EXPECT_EQ(SoapErrorCategory(error), category) << error;
        EXPECT_EQ(SoapCodeCategory(CodeOf(error)), category) << error;
    }
    EXPECT_EQ(SoapErrorCategory(1000), 6U);
    EXPECT_EQ(SoapCodeCategory(2599 + 1000), 7U);
}

}  // namespace
