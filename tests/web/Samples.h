#pragma once

// Sample values for the tests of the record families.

#include <cstddef>
#include <cstring>
#include <sstream>
#include <vector>

#include "web/Handler.h"

inline const std::string kNilItem = R"(<item xsi:nil="true"/>)";

/// Matches a record that is zero but for its size field.
MATCHER(IsZeroButForSize, "") {
    return testing::Value(arg, SameBytes(Sized<std::remove_cvref_t<decltype(arg)>>()));
}

/// The text fields of a record and their names on the wire. A field's sample text is that name behind a
/// letter which has other bytes in the code page than in UTF-8, so a field that is crossed or unconverted
/// shows.
template <class Record>
class WireTexts {
public:
    /// Fields that lie one behind another. A name that ends in '?' is optional in an answer.
    struct Run {
        std::size_t offset;
        const char* names;
    };

    WireTexts(std::initializer_list<Run> runs) {
        for (auto [offset, names] : runs) {
            std::istringstream words(names);
            for (std::string word; words >> word; offset += sizeof(char*)) {
                const std::string name = word.substr(0, word.find('?'));
                fields.push_back({offset, name, Ansi(L"ş") + name, word.ends_with('?')});
            }
        }
    }

    /// `record` with the sample texts.
    Record Filled(Record record) const {
        for (const Field& field : fields) {
            field.Set(record, field.sample.c_str());
        }
        return record;
    }

    /// The attributes that go with Filled.
    std::string Xml() const {
        std::string xml = " ";
        for (const Field& field : fields) {
            xml += field.name + "=\"ş" + field.name + "\" ";
        }
        return xml;
    }

    /// `record` with "" for the required texts and null for the others.
    Record Blanked(Record record) const {
        for (const Field& field : fields) {
            field.Set(record, field.optional ? nullptr : "");
        }
        return record;
    }

    /// The attributes of an answer that go with Blanked.
    std::string BlankXml() const {
        std::string xml = " ";
        for (const Field& field : fields) {
            xml += field.optional ? "" : field.name + "=\"\" ";
        }
        return xml;
    }

    /// Expects the same texts, and the same bytes in every other field.
    void ExpectSame(Record got, Record expected) const {
        for (const Field& field : fields) {
            EXPECT_STREQ(field.Get(got), field.Get(expected)) << field.name;
            field.Set(got, nullptr);
            field.Set(expected, nullptr);
        }
        EXPECT_THAT(got, SameBytes(expected));
    }

private:
    struct Field {
        std::size_t offset;
        std::string name;
        std::string sample;
        bool optional;

        const char* Get(const Record& record) const {
            const char* text = nullptr;
            std::memcpy(&text, reinterpret_cast<const char*>(&record) + offset, sizeof text);
            return text;
        }

        void Set(Record& record, const char* text) const {
            std::memcpy(reinterpret_cast<char*>(&record) + offset, &text, sizeof text);
        }
    };

    std::vector<Field> fields;
};

/// Boolean attributes, of which only the one at the index `raised` is true. Flags have too few values to be
/// told apart at once, so a test raises them in turn.
inline std::string FlagsXml(std::initializer_list<const char*> names, int raised) {
    std::string xml = " ";
    for (int index = 0; const std::string name : names) {
        xml += name + (index++ == raised ? R"(="true" )" : R"(="false" )");
    }
    return xml;
}

/// The flags that a product has, alone and in a store move.
constexpr int kProductFlagCount = 5;

inline std::string ProductFlagsXml(int raised) {
    return FlagsXml(
        {"with_serial_number", "with_package", "with_poolmanagement", "lastitems", "using_webshop"}, raised);
}

template <class Product>
void RaiseProductFlag(Product& product, int raised, std::uint8_t value) {
    product.with_serial_number = raised == 0 ? value : 0;
    product.with_package = raised == 1 ? value : 0;
    product.with_poolmanagement = raised == 2 ? value : 0;
    product.lastitems = raised == 3 ? value : 0;
    product.using_webshop = raised == 4 ? value : 0;
}

/// A partner with nothing but a name, to go with another record.
inline dv_partner_datatype NamedPartner(const char* name) {
    auto partner = Sized<dv_partner_datatype>();
    partner.name = Text(name);
    partner.product_fee_type = DV_PFT_NA;
    return partner;
}

/// The attributes that go with NamedPartner.
inline std::string NamedPartnerXml(const std::string& name) {
    return R"( name=")" + name + R"(" global_id="0" external_id="0" payment_type="PAY_IN_CASH"
        partner_type="PT_CLIENT" par_work_hourly_fee="0" product_shop_fee_type="PFT_AVERAGE_PRICE"
        client_type="CT_PRIVATE_PERSON" data_datetime="1970-01-01T00:00:00Z" )";
}

/// The children of an answer that give a stored partner's address the id 71 and its contact the id 81.
inline const std::string kDetailIds = R"(
    <address_globalids><item global_id="71" external_id="72" data_datetime="1970-01-01T00:01:13Z"/>
    </address_globalids>
    <contact_globalids><item global_id="81" external_id="82" data_datetime="1970-01-01T00:01:23Z"/>
    </contact_globalids>)";

template <class StoredPartner>
void ExpectDetailIds(const StoredPartner& partner) {
    ASSERT_THAT(partner.address_globalids, IsListOf(1));
    EXPECT_THAT(partner.address_globalids.items[0], SameBytes(dv_globaltoid_type{16, 71, 72, 73}));
    ASSERT_THAT(partner.contact_globalids, IsListOf(1));
    EXPECT_THAT(partner.contact_globalids.items[0], SameBytes(dv_globaltoid_type{16, 81, 82, 83}));
}
