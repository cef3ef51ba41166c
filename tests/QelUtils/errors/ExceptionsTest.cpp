/*
 * Checks how the exception classes find, fill and extend their messages. A code leads to a text
 * id, the id to a text, and the arguments then fill its placeholders or follow it in brackets.
 * When a stage yields nothing, a fallback text names the code, the position or the system's
 * reason. The tests also cover StrVector, the list that carries the arguments. Expected texts are
 * those of the Romanian string table and of Windows.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <limits>

#include "QelUtils/errors/Raise.h"
#include "QelUtils/errors/SystemTexts.h"
#include "support/AnsiText.h"
#include "support/Errors.h"

namespace {

using namespace qelutils;
using testing::ElementsAre;

// The function name is the word NULL, not a null pointer, and appears as such in the texts.
const QelExceptLocation kPosition("QelUtils", "NULL", 77);

TEST(Exceptions, FindTheTextIdInTheirOwnRangeAndInTheSharedOnes) {
    // The id is the code plus 20000 if the class knows the code, otherwise 0. Code 705 belongs to
    // QelFileExcept, so QelExceptSoap finds no id for it.
    EXPECT_EQ(QelExceptSoap(2628, {}).GetResourceId(), 22628);
    EXPECT_EQ(QelExceptSoap(12, {}).GetResourceId(), 20012);
    EXPECT_EQ(QelExceptSoap(260, {}).GetResourceId(), 20260);
    EXPECT_EQ(QelExceptSoap(705, {}).GetResourceId(), 0);
    EXPECT_EQ(QelFileExcept(705, {}).GetResourceId(), 20705);
    EXPECT_EQ(QelExceptDalv(2849, {}).GetResourceId(), 22849);
    EXPECT_EQ(qelDate::QelExceptDateTime(650, {}).GetResourceId(), 20650);
}

TEST(Exceptions, ReadTheirTextsFromTheStringTable) {
    EXPECT_EQ(QelExceptBase(8).what(), Ansi(L"Obiectul  lipseşte!"));
    // This text has no place for the arguments, so they follow in brackets; the next one takes all
    // three into its placeholders.
    EXPECT_EQ(QelExceptBaseArg(12, StrVector("Soap2PartnerType") << 99).what(),
              Ansi(L"Valoarea nu este permisă!\r\n (Soap2PartnerType, 99)"));
    EXPECT_EQ(QelFileExcept(706, StrVector("D:") << 2 << 1).what(),
              Ansi(L"Pe calea  D: nu este destul loc!\nNecesar : 2; Disponibil: 1"));
    EXPECT_EQ(qelDate::QelExceptDateTime(664, {}).what(), Ansi(L"Numărul săptămânii este invalid!"));
}

TEST(Exceptions, FillAGivenMessageAnewOnEveryRequest) {
    // The argument looks like a placeholder itself. If the filled text were filled again on the
    // second request, the message would change.
    const QelExceptBaseArg error("%1 is 100%%", StrVector("%1"));
    EXPECT_EQ(error.GetErrorCode(), -1);
    EXPECT_STREQ(error.what(), "%1 is 100%");
    EXPECT_STREQ(error.what(), "%1 is 100%");
}

TEST(Exceptions, WithoutATextIdNameTheirCode) {
    // 2850 lies just past a code that has an id, so the general text with the number is used.
    EXPECT_EQ(QelExceptDalv(2850, {}).what(), Ansi(L"Eroare necunoscută! (2850)"));
    EXPECT_EQ(QelExceptBase("").what(), Ansi(L"Eroare necunoscută! (-1)"));
}

TEST(Exceptions, WithAnEmptyTextNameTheirCodeClassAndPosition) {
    // The leftover system error must not be taken for the reason why the text is empty.
    SetLastError(ERROR_ACCESS_DENIED);
    EXPECT_EQ(QelExceptSoap(2611, kPosition, {}).what(),
              Ansi(L"Textul de eroare cod 2611 lipseşte!\r\n  (Gestionare eroare: QelExceptSoap "
                   L"Loc eroare: file QelUtils, function NULL, line 77)"));
    // No position was given, so its placeholder stays visible.
    EXPECT_THAT(qelDate::QelExceptDateTime(666, {}).what(),
                testing::EndsWith("eroare: qelDate::QelExceptDateTime Loc eroare: %3)"));

    // That text is filled once: the error's own arguments only follow it.
    const qelDate::QelExceptDateTime withArguments(666, StrVector("a") << "b"
                                                                       << "c");
    EXPECT_THAT(withArguments.what(), testing::EndsWith("Loc eroare: %3)\r\n (a, b, c)"));
    // Asked again, the text is built from the message kept, and is the same.
    EXPECT_THAT(withArguments.what(), testing::EndsWith("Loc eroare: %3)\r\n (a, b, c)"));
    EXPECT_THAT(QelExceptSoap(2611, kPosition, StrVector("x")).what(),
                testing::EndsWith("Loc eroare: file QelUtils, function NULL, line 77)\r\n (x)"));
}

TEST(Exceptions, WhoseTextCannotBeLoadedGiveTheSystemsReason) {
    // The message is the system's reason for the failed load, not the general text with the code.
    EXPECT_EQ(QelExceptBase(200).what(), SystemErrorText(ERROR_RESOURCE_NAME_NOT_FOUND, ""));
}

TEST(Exceptions, OfTheSystemUseItsMessages) {
    EXPECT_STREQ(QelExceptSys(ERROR_FILE_NOT_FOUND, kPosition, StrVector("a.txt")).GetText("ENU"),
                 (SystemErrorText(ERROR_FILE_NOT_FOUND, "ENU") + "\r\n (a.txt)").c_str());

    // Asking twice must give the same text, even though the system has no message for this code.
    const QelExceptSys unknown(123456789, kPosition, {});
    const std::string first = unknown.what();
    EXPECT_THAT(first, testing::HasSubstr("Original error code: 123456789"));
    EXPECT_EQ(unknown.what(), first);
    EXPECT_THAT(SystemErrorText(123456789, ""), testing::EndsWith(" (123456789)"));

    // Why the system has no message is said in the language of the system's choosing, not the one asked;
    // the code fills the placeholder of that message.
    char* reason = nullptr;
    // With ALLOCATE_BUFFER the function expects the address of the pointer, hence the cast, and
    // the buffer must be released with LocalFree. IGNORE_INSERTS keeps %1 in the text for the
    // replacement below.
    ASSERT_NE(FormatMessageA(
                  FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_FROM_SYSTEM,
                  nullptr, ERROR_MR_MID_NOT_FOUND, 0, reinterpret_cast<char*>(&reason), 0, nullptr),
              0U);
    std::string expected = reason;
    LocalFree(reason);
    expected.replace(expected.find("%1"), 2, "Original error code: 123456789");
    EXPECT_EQ(QelExceptSys(123456789, kPosition, {}).GetText("DEU"), expected);
}

TEST(Exceptions, WriteTheirPosition) {
    // Without a position the text is empty, not a set of blank labels.
    EXPECT_EQ(QelExceptBase(1).PositionText(false), "");
    EXPECT_EQ(QelExceptBase(1, kPosition).PositionText(true),
              "file        QelUtils\r\nfunction    NULL\r\nline        77");
}

TEST(Exceptions, TellGeneralErrorsFromSpecificOnes) {
    // The class matters as well as the code: 10 is specific in QelExceptBase but general in
    // QelFileExcept.
    EXPECT_TRUE(QelExceptBase(8).IsGeneralError());
    EXPECT_FALSE(QelExceptBase(10).IsGeneralError());
    EXPECT_FALSE(QelFileExcept(705, {}).IsGeneralError());
    EXPECT_FALSE(QelFileExcept(250, {}).IsGeneralError());
    EXPECT_TRUE(QelFileExcept(10, {}).IsGeneralError());
    EXPECT_TRUE(QelExceptSoap(2628, {}).IsGeneralError());
}

TEST(StrVector, AppendsTextsAndNumbers) {
    StrVector list("x");
    // Small integers are written as numbers and a char as a character. A zero character and a null
    // pointer both add an empty text, so positions in the list do not shift.
    list << std::int16_t{-3} << std::uint16_t{65535} << 4294967295U
         << std::numeric_limits<std::int64_t>::min() << 'c' << '\0' << static_cast<const char*>(nullptr);
    EXPECT_THAT(list, ElementsAre("x", "-3", "65535", "4294967295", "-9223372036854775808", "c", "", ""));
}

TEST(StrVector, ChecksTheIndex) {
    StrVector list("only");
    EXPECT_EQ(list.at(0), "only");
    // An index past the end raises the library's own exception with code 17.
    EXPECT_THAT([&] { list.at(1); }, Raises<QlVectorExcept>(17));
}

}  // namespace
