#pragma once

// What an application does with records: building them, and releasing those that it was given.

#include <qeldalvane.h>

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>

/// A record or list that is all zero but for its size field.
template <class Record>
Record Sized() {
    Record record{};
    record.size = sizeof(Record);
    return record;
}

/// A list record over an array or a vector of items, which must outlive it.
template <class List, class Items>
List ListOf(Items& items) {
    const auto count = static_cast<std::uint32_t>(std::size(items));
    return {sizeof(List), count * sizeof *std::data(items), std::data(items), count};
}

/// A literal for a text field. The library only reads what it is given.
inline char* Text(const char* text) {
    return const_cast<char*>(text);
}

/// Frees, with wsqdnDelete, every block of what the library handed out.
class Releaser {
public:
    explicit Releaser(std::uint32_t handle) : handle(handle) {}

    template <class Record>
    void Release(Record* record) const {
        if (record) {
            Inside(*record);
            wsqdnDelete(handle, record);
        }
    }

private:
    void Blocks(std::initializer_list<void*> blocks) const {
        for (void* block : blocks) {
            wsqdnDelete(handle, block);
        }
    }

    /// A list, or a record without blocks of its own.
    template <class Record>
    void Inside(const Record& record) const {
        if constexpr (requires { record.byteSize; }) {
            for (const auto& item : std::span(record.items, record.count)) {
                Inside(item);
            }
            wsqdnDelete(handle, record.items);
        }
    }

    void Inside(const dv_version_datatype& r) const { Blocks({r.database_version, r.service_version}); }

    void Inside(const dv_address_datatype& r) const {
        Blocks({r.adr_country, r.adr_post_code, r.adr_settlement, r.adr_public_ground, r.adr_street_number});
    }

    void Inside(const dv_connect_datatype& r) const { Blocks({r.data, r.comment}); }

    void Inside(const dv_comment_datatype& r) const { Blocks({r.typename_, r.comment, r.contactperson}); }

    void Inside(const dv_state_datatype& r) const { Blocks({r.name}); }

    void Inside(const dv_partner_datatype& r) const {
        Inside(r.addressdatas);
        Inside(r.contactslist);
        Inside(r.commentlist);
        Inside(r.statelist);
        Blocks({r.name, r.bar_code, r.tax_number, r.eu_tax_number, r.identity_number, r.identity_card_number,
                r.identity_card_issuer_country, r.identity_card_issuer_authority, r.identifier,
                r.corporate_number, r.bank_account_number, r.birthday, r.customer_group, r.nameday});
    }

    void Inside(const dv_partnersearch_resulttype& r) const {
        Blocks({r.name, r.country, r.post_code, r.settlement, r.public_ground, r.street_number, r.contact,
                r.bar_code});
    }

    void Inside(const dv_partner_returntype& r) const {
        Inside(r.address_globalids);
        Inside(r.contact_globalids);
    }

    void Inside(const dv_variant_datatype& r) const {
        Blocks({r.variant_id, r.tecdoc_id, r.variant_name, r.variant_from, r.variant_to});
    }

    void Inside(const dv_techdata_datatype& r) const { Blocks({r.xml}); }

    void Inside(const dv_attach_type& r) const {
        Inside(r.variant);
        Inside(r.techdata);
        Blocks({r.model_id, r.model_name, r.engine_code, r.typeid_, r.type_name, r.companyid, r.company_name,
                r.output, r.capacity, r.years});
    }

    void Inside(const dv_car_datatype& r) const {
        Inside(r.chassis);
        Inside(r.motor);
        Release(r.holder);
        Release(r.operator_);
        Inside(r.commentlist);
        Inside(r.statelist);
        Blocks({r.registration_number, r.ced_nationality_of_car, r.registration_date, r.ced_chassis_number,
                r.ced_engine_id_number, r.bar_code, r.cert_of_emission_enddate,
                r.mandatory_inspection_enddate, r.end_of_warranty, r.registration_certificate_number,
                r.insurance_policy_number, r.identifier, r.bank_account_number, r.periodical_inspection,
                r.registration_card, r.date_of_registration_card});
    }

    void Inside(const dv_car_returntype& r) const {
        Release(r.holder);
        Release(r.operator_);
    }

    void Inside(const dv_carsearch_resulttype& r) const {
        Blocks({r.registration_number, r.ced_chassis_number, r.ced_engine_id_number, r.ced_company_name,
                r.ced_type_name, r.ced_model_name, r.owner_name, r.owner_address, r.bar_code});
    }

    void Inside(const dv_unknown_datatype& r) const { Blocks({r.data}); }

    void Inside(const dv_attachment_type& r) const {
        Inside(r.data);
        Blocks({r.attachment_name, r.attachment_extension, r.language_alpha3});
    }

    void Inside(const dv_product_type& r) const {
        Blocks({r.productnumber, r.productnumber2, r.name, r.name2, r.barcode, r.unit, r.tecdoc_id, r.make,
                r.comment});
    }

    void Inside(const dv_product_a_type& r) const {
        Inside(r.product);
        Inside(r.prices);
    }

    void Inside(const dv_prices_resulttype& r) const { Inside(r.prices); }

    void Inside(const dv_warehousedata_type& r) const { Blocks({r.name}); }

    void Inside(const dv_storemove_resulttype& r) const {
        Inside(r.moveitems);
        Inside(r.partner);
        Inside(r.productlinks);
    }

    void Inside(const dv_repair_car_datatype& r) const {
        Blocks({r.actual_registration_number,
                r.actual_chassis_number,
                r.actual_engine_id_number,
                r.actual_owner_name,
                r.actual_owner_country,
                r.actual_owner_post_code,
                r.actual_owner_settlement,
                r.actual_owner_public_ground,
                r.actual_owner_street_number,
                r.actual_owner_phone,
                r.actual_owner_email,
                r.actual_contact_name,
                r.actual_contact_country,
                r.actual_contact_post_code,
                r.actual_contact_settlement,
                r.actual_contact_public_ground,
                r.actual_contact_street_number,
                r.actual_contact_phone,
                r.actual_contact_email,
                r.description,
                r.actual_soapalias_name,
                r.actual_soapalias_country,
                r.actual_soapalias_post_code,
                r.actual_soapalias_settlement,
                r.actual_soapalias_public_ground,
                r.actual_soapalias_street_number,
                r.actual_soapalias_phone,
                r.actual_soapalias_email,
                r.registration_date,
                r.model_name,
                r.type_name,
                r.company_name});
    }

    void Inside(const dv_repair_workerratio_type& r) const { Blocks({r.worker_name}); }

    void Inside(const dv_repair_itemtype& r) const {
        Inside(r.workers);
        Blocks({r.name, r.unit, r.product_number, r.workshop_name});
    }

    void Inside(const dv_repair_history_type& r) const {
        Inside(r.car);
        Inside(r.items);
    }

    void Inside(const dv_billpartner_resulttype& r) const {
        Inside(r.address_globalids);
        Inside(r.contact_globalids);
    }

    void Inside(const dv_bill_resulttype& r) const {
        Inside(r.company);
        Inside(r.customer);
        Inside(r.payer);
    }

    std::uint32_t handle;
};

/// Receives a function's output and releases it again:
///
///     Output<dv_partner_datatype> partner(handle);
///     wsqdnGetPartner(handle, 7, partner.Out());
template <class Record>
class Output {
public:
    explicit Output(std::uint32_t handle) : releaser(handle) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() { releaser.Release(record); }

    /// Releases the present record, if there is one, and gives the place for the next.
    Record** Out() {
        releaser.Release(std::exchange(record, nullptr));
        return &record;
    }

    Record* Get() const { return record; }
    Record& operator*() const { return *record; }
    Record* operator->() const { return record; }

private:
    Releaser releaser;
    Record* record = nullptr;
};
