#include "Answers.h"

#include <algorithm>
#include <initializer_list>
#include <random>
#include <utility>

#include "QelUtils/crypto/QelCrypto.h"

namespace {

/// Invents values. The engine's sequence is the same everywhere, which a distribution's is not.
class Dice {
public:
    unsigned Below(unsigned limit) { return engine() % limit; }

    std::string OneOf(std::initializer_list<const char*> texts) { return texts.begin()[Below(texts.size())]; }
    std::string Flag() { return OneOf({"false", "true"}); }
    std::string Number(unsigned limit) { return std::to_string(1 + Below(limit)); }
    std::string Amount(unsigned limit) { return Number(limit) + '.' + Digits(2); }

    std::string Digits(int count) {
        std::string digits(count, '0');
        std::ranges::generate(digits, [this] { return static_cast<char>('0' + Below(10)); });
        return digits;
    }

    std::string DateTime() {
        std::string text = std::to_string(2012 + Below(12));
        text += '-' + TwoDigits(1, 12);
        text += '-' + TwoDigits(1, 28);
        text += 'T' + TwoDigits(7, 18);
        text += ':' + TwoDigits(0, 59);
        text += ':' + TwoDigits(0, 59);
        return text + OneOf({"+02:00", "+03:00"});
    }

private:
    std::string TwoDigits(unsigned first, unsigned last) {
        return std::to_string(100 + first + Below(last - first + 1)).substr(1);
    }

    std::mt19937 engine;
};

using Attributes = std::initializer_list<std::pair<std::string_view, std::string>>;

std::string Element(const std::string& name, const std::string& type, Attributes attributes,
                    std::string_view content = "") {
    std::string xml = '<' + name + " xsi:type=\"" + type + '"';
    for (const auto& [attribute, value] : attributes) {
        xml.append(" ").append(attribute).append("=\"").append(value).append("\"");
    }
    return content.empty() ? xml + "/>" : xml.append(">").append(content).append("</" + name + '>');
}

/// An array of `item(type, index)`.
template <class Item>
std::string Array(const std::string& name, const std::string& type, int count, Item item) {
    std::string items;
    for (int index = 0; index < count; ++index) {
        items += item(type, index);
    }
    return Element(name, "enc:Array", {{"enc:arrayType", type + '[' + std::to_string(count) + ']'}}, items);
}

std::string Success(const std::string& type, std::string_view content) {
    return Element("return", type, {{"errorcode", "0"}, {"error", ""}}, content);
}

std::string Addresses(Dice& dice) {
    return Array("addressdatas", "ns1:AddressDataType", 2, [&](const std::string& type, int index) {
        return Element("item", type,
                       {{"adr_post_code", dice.Digits(6)},
                        {"adr_country", "România"},
                        {"adr_settlement", index == 0 ? "Târgu Mureş" : "Cluj-Napoca"},
                        {"adr_public_ground", index == 0 ? "Strada Libertăţii" : "Calea Turzii"},
                        {"adr_street_number", dice.Number(200)},
                        {"global_id", dice.Number(900'000)},
                        {"external_id", dice.Number(9000)},
                        {"data_datetime", dice.DateTime()},
                        {"address_type", index == 0 ? "AT_SEAT_ADDRESS" : "AT_TRANSPORT_ADDRESS"},
                        {"action_type", "GET"}});
    });
}

std::string Contacts(Dice& dice) {
    return Array("contactslist", "ns1:ContactDataType", 2, [&](const std::string& type, int index) {
        return Element("item", type,
                       {{"data_type", index == 0 ? "CT_PHONE" : "CT_EMAIL"},
                        {"data", index == 0 ? "+40 7" + dice.Digits(8) : "birou@transport.example"},
                        {"comment", index == 0 ? "după ora 14" : "pentru facturi"},
                        {"preffered", dice.Flag()},
                        {"global_id", dice.Number(900'000)},
                        {"external_id", dice.Number(9000)},
                        {"data_datetime", dice.DateTime()},
                        {"action_type", "GET"}});
    });
}

std::string ProductId(int index) {
    return std::to_string(100'000 + index);
}

std::string Product(Dice& dice, const std::string& type, int index) {
    const std::string part =
        dice.OneOf({"Filtru de ulei", "Plăcuţe de frână", "Amortizor", "Bujie", "Radiator",
                    "Curea de distribuţie", "Pompă de apă", "Rulment", "Disc de ambreiaj"});
    const std::string model = dice.OneOf({" 1.2 16V", " 1.4 benzină", " 1.5 diesel", " 1.6", " 2.0 turbo"});
    return Element(
        "item", type,
        {{"externalid", dice.Number(900'000)},
         {"globalid", ProductId(index)},
         {"productnumber", "PN-" + dice.Digits(8)},
         {"productnumber2", "OE " + dice.Digits(10)},
         {"name", part + model},
         {"name2", dice.OneOf({"Set complet", "Partea stângă", "Partea dreaptă", "Spate", "Universal"})},
         {"barcode", "594" + dice.Digits(10)},
         {"unit", dice.OneOf({"buc", "set", "l", "kg"})},
         {"hazardous_material_content", dice.Amount(9)},
         {"hazardous_material_content_limit", dice.Amount(50)},
         {"comment", dice.OneOf({"Livrare în 24 de ore", "Doar la comandă", "Raft A &amp; B", "Stoc redus"})},
         {"with_serial_number", dice.Flag()},
         {"with_package", dice.Flag()},
         {"with_poolmanagement", dice.Flag()},
         {"lastitems", dice.Flag()},
         {"using_webshop", dice.Flag()},
         {"expenseunit", dice.Amount(10)},
         {"weight", dice.Amount(30)},
         {"datadatetime", dice.DateTime()},
         {"supplierdatasource", dice.OneOf({"NA", "MAIN", "START", "UNIX"})},
         {"tecdoc_id", dice.Digits(7)},
         {"make", dice.OneOf({"Carpaţi", "Delta Piese", "Metalica", "Nord Auto", "Olt"})}});
}

std::string Price(Dice& dice, const std::string& type, int index) {
    return Element("item", type,
                   {{"warehouse_global_id", dice.Number(12)},
                    {"max_stock", dice.Number(500)},
                    {"min_stock", dice.Number(20)},
                    {"purchase_price", dice.Amount(900)},
                    {"wholesale_price", dice.Amount(1000)},
                    {"retail_selling_price", dice.Amount(1300)},
                    {"shop_price", dice.Amount(1300)},
                    {"service_price", dice.Amount(1500)},
                    {"datadatetime", dice.DateTime()},
                    {"product_globalid", ProductId(index)},
                    {"main", dice.Flag()}});
}

/// In lines, whose ends an attribute can hold only as character references.
std::string Base64Attribute(std::string_view bytes) {
    const std::string text = QelCryptoPP::QelCrypto().Base64Encode(bytes);
    std::string attribute;
    for (std::size_t start = 0, end = 0; (end = text.find('\n', start)) != text.npos; start = end + 1) {
        attribute.append(text, start, end - start).append("&#10;");
    }
    return attribute;
}

}  // namespace

std::string PartnerAnswer() {
    Dice dice;
    std::string lists = Addresses(dice);
    lists += Contacts(dice);
    const std::string partner = Element("partner_data", "ns1:PartnerDataType",
                                        {{"payment_type", "PAY_TRANSFER"},
                                         {"partner_type", "PT_CLIENT"},
                                         {"name", "Ştefănescu &amp; Fiii Transport SRL"},
                                         {"global_id", dice.Number(900'000)},
                                         {"par_work_hourly_fee", dice.Amount(200)},
                                         {"product_shop_fee_type", "PFT_SHOP_PRICE"},
                                         {"client_type", "CT_LTD"},
                                         {"external_id", dice.Number(9000)},
                                         {"data_datetime", dice.DateTime()},
                                         {"bar_code", dice.Digits(13)},
                                         {"tax_number", dice.Digits(8)},
                                         {"eu_tax_number", "RO" + dice.Digits(8)},
                                         {"identity_number", dice.Digits(13)},
                                         {"identity_card_number", "MS " + dice.Digits(6)},
                                         {"identity_card_issuer_country", "România"},
                                         {"identity_card_issuer_authority", "Poliţia Târgu Mureş"},
                                         {"product_fee_type", "PFT_SERVICE_PRICE"},
                                         {"identifier", "CL-" + dice.Digits(5)},
                                         {"corporate_number", "J26/1482/2009"},
                                         {"bank_account_number", "RO49AAAA" + dice.Digits(16)},
                                         {"birthday", "1974-03-18"},
                                         {"customer_group", "Flotă"},
                                         {"nameday", "12-27"},
                                         {"ismaindata", "true"}},
                                        lists);
    return Success("ns1:GetPartnerResponseType", partner);
}

std::string ProductsAnswer(int count) {
    Dice dice;
    std::string lists = Array("productdata", "ns1:ProductDataType", count,
                              [&](const std::string& type, int index) { return Product(dice, type, index); });
    lists += Array("prices", "ns1:PriceType", count,
                   [&](const std::string& type, int index) { return Price(dice, type, index); });
    return Success("ns1:GetProductResponseType", lists);
}

std::string AttachmentAnswer(std::string_view bytes) {
    const std::string attachment = Element("attachment", "ns1:GetCarAttachmentsType",
                                           {{"attachment_globalid", "40213"},
                                            {"datadatetime", "2023-05-17T10:42:08+03:00"},
                                            {"base64_data", Base64Attribute(bytes)},
                                            {"attachment_name", "Carte de identitate a maşinii"},
                                            {"attachment_extension", "pdf"},
                                            {"attachment_type", "DAT_OFFICIAL_DOCUMENT"},
                                            {"language_alpha3", "ron"}});
    return Success("ns1:GetCarAttachmentResponseType", attachment);
}

std::string AttachmentStoredAnswer(int id) {
    return Element("return", "ns1:CreateCarAttachmentResponseType",
                   {{"errorcode", "0"},
                    {"error", ""},
                    {"attachment_global_id", std::to_string(id)},
                    {"datadatetime", "2023-05-17T10:42:08+03:00"}});
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    std::ranges::generate(bytes, [engine = std::mt19937()]() mutable { return static_cast<char>(engine()); });
    return bytes;
}
