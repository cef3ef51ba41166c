/* A workshop's day: a customer brings a car, which is repaired and billed.
   The service's address and the user come from QDN_URL, QDN_USER and QDN_PASSWORD. */

#include <qeldalvane.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <windows.h>

#define LIST_OF_ONE(item) \
    { 16, sizeof(item), &(item), 1 }
#define EMPTY_LIST \
    { 16, 0, NULL, 0 }
#define RELEASE(...) Release((void*[]){__VA_ARGS__}, sizeof((void*[]){__VA_ARGS__}) / sizeof(void*))

static uint32_t handle;

/* printf of one line in the system code page, for a UTF-8 terminal. */
static void Say(const char* format, ...) {
    char text[4096] = "";
    wchar_t wide[4096] = L"";
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide, ARRAYSIZE(wide));
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, sizeof text - 1, NULL, NULL);
    puts(text);
}

static void Check(uint32_t result) {
    if (result != WSQDN_OK) {
        Say("Failed with %u: %s", result, wsqdnGetLastErrorText(handle));
        exit(EXIT_FAILURE);
    }
}

static void Release(void* const* blocks, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        wsqdnDelete(handle, blocks[i]);
    }
}

static void ReleaseIds(dv_partner_returntype* ids) {
    if (ids) {
        RELEASE(ids->address_globalids.items, ids->contact_globalids.items, ids);
    }
}

static void ReleasePartner(dv_partner_datatype* p) {
    for (uint32_t i = 0; i < p->addressdatas.count; ++i) {
        const dv_address_datatype* a = &p->addressdatas.items[i];
        RELEASE(a->adr_country, a->adr_post_code, a->adr_settlement, a->adr_public_ground,
                a->adr_street_number);
    }
    for (uint32_t i = 0; i < p->contactslist.count; ++i) {
        RELEASE(p->contactslist.items[i].data, p->contactslist.items[i].comment);
    }
    for (uint32_t i = 0; i < p->commentlist.count; ++i) {
        const dv_comment_datatype* c = &p->commentlist.items[i];
        RELEASE(c->typename_, c->comment, c->contactperson);
    }
    for (uint32_t i = 0; i < p->statelist.count; ++i) {
        RELEASE(p->statelist.items[i].name);
    }
    RELEASE(p->addressdatas.items, p->contactslist.items, p->commentlist.items, p->statelist.items, p->name,
            p->bar_code, p->tax_number, p->eu_tax_number, p->identity_number, p->identity_card_number,
            p->identity_card_issuer_country, p->identity_card_issuer_authority, p->identifier,
            p->corporate_number, p->bank_account_number, p->birthday, p->customer_group, p->nameday, p);
}

static void SignOn(void) {
    const dv_userdata_type user = {sizeof user, getenv("QDN_USER"), getenv("QDN_PASSWORD"), "ROU", "RON"};
    Check(wsqdnCreateHandler(&handle));
    Check(wsqdnInit(handle, getenv("QDN_URL")));
    Check(wsqdnUserInit(handle, &user));
    Say("Signed on to %s", getenv("QDN_URL"));
}

/* Stores a new customer and gives the record as the service has it. */
static dv_partner_datatype* AddCustomer(void) {
    dv_address_datatype home = {.size = sizeof home,
                                .adr_settlement = "Braşov",
                                .adr_public_ground = "Strada Lungă",
                                .adr_street_number = "7"};
    const dv_partner_datatype customer = {
        .size = sizeof customer, .name = "Ştefan Ţărănescu", .addressdatas = LIST_OF_ONE(home)};
    dv_partner_returntype* ids;
    dv_partner_datatype* stored;
    Check(wsqdnCreateOrReplacePartner(handle, &customer, &ids));
    Check(wsqdnGetPartner(handle, ids->globalid, &stored));
    Check(stored ? WSQDN_OK : WSQDN_ERR_MISSING);
    Say("Customer %d is %s", stored->global_id, stored->name);
    ReleaseIds(ids);
    return stored;
}

static void Search(const char* name) {
    const dv_partnersearch_patterntype pattern = {.size = sizeof pattern, .name_pattern = name};
    dv_partnersearch_listtype* found;
    Check(wsqdnSearchPartner(handle, &pattern, &found));
    for (uint32_t i = 0; i < found->count; ++i) {
        const dv_partnersearch_resulttype* p = &found->items[i];
        Say("A search for %s finds %s in %s", name, p->name, p->settlement);
        RELEASE(p->name, p->country, p->post_code, p->settlement, p->public_ground, p->street_number,
                p->contact, p->bar_code);
    }
    RELEASE(found->items, found);
}

static int32_t AddCar(dv_partner_datatype* owner) {
    const dv_attach_type noData = {.size = sizeof noData,
                                   .ds = DV_DS_NA,
                                   .variant.size = sizeof noData.variant,
                                   .techdata.size = sizeof noData.techdata};
    const dv_car_datatype car = {.size = sizeof car,
                                 .registration_number = "BV 07 STF",
                                 .vehicle_type = DV_VT_M1,
                                 .chassis = noData,
                                 .motor = noData,
                                 .holder = owner};
    dv_car_returntype* stored;
    Check(wsqdnCreateOrReplaceCar(handle, &car, &stored));
    const int32_t id = stored->globalid;
    Say("Car %d is %s", id, car.registration_number);
    ReleaseIds(stored->holder);
    ReleaseIds(stored->operator_);
    RELEASE(stored);
    return id;
}

static void Attach(int32_t carId) {
    uint8_t note[] = "The brakes squeal.";
    const dv_attachment_type attachment = {.size = sizeof attachment,
                                           .car_global_id = carId,
                                           .attachment_type = DV_DAT_DOCUMENT,
                                           .attachment_name = "Fişă de primire",
                                           .data = {sizeof attachment.data, note, sizeof note - 1}};
    dv_attachment_resulttype* stored;
    Check(wsqdnCreateCarAttachment(handle, &attachment, &stored));
    Say("Attachment %d is %s", stored->attachment_global_id, attachment.attachment_name);
    RELEASE(stored);
}

static void Repair(int32_t carId, int32_t ownerId, const dv_product_type* part) {
    dv_product_resulttype* stored;
    Check(wsqdnCreateOrReplaceProduct(handle, part, &stored));
    Say("Product %d is %s", stored->globalid, part->name);
    RELEASE(stored);

    const dv_repair_car_datatype repair = {.size = sizeof repair,
                                           .car_global_id = carId,
                                           .owner_global_id = ownerId,
                                           .close_datetime = (int32_t)time(NULL),
                                           .description = "Frâne faţă"};
    dv_repair_itemtype item = {.size = sizeof item,
                               .itemtype = DV_HORIT_STORE,
                               .name = part->name,
                               .quantity = 1,
                               .unit = part->unit,
                               .workers = EMPTY_LIST};
    const dv_repair_itemlist_type items = LIST_OF_ONE(item);
    Check(wsqdnCreateHistoryOfRepair(handle, &repair, &items));
    Say("Repaired: %s", repair.description);
}

static void Bill(const dv_partner_datatype* customer, const dv_product_type* part) {
    const dv_partner_datatype_ext workshop = {
        .size = sizeof workshop,
        .partner = {.size = sizeof workshop.partner, .partner_type = DV_PT_COMPANY, .name = "Atelier SRL"}};
    const dv_partner_datatype_ext client = {.size = sizeof client, .partner = *customer};
    dv_billitem_type item = {.size = sizeof item,
                             .billitem_type = DV_BIT_PRODUCT,
                             .name = part->name,
                             .unit = part->unit,
                             .net_price = 149.5};
    const dv_billhead_type bill = {.size = sizeof bill,
                                   .company = workshop,
                                   .customer = client,
                                   .payer = client,
                                   .bill_items = LIST_OF_ONE(item),
                                   .extension_datas = EMPTY_LIST,
                                   .billnum = 1,
                                   .currencycode = "RON"};
    dv_bill_resulttype* stored;
    Check(wsqdnCreateBill(handle, &bill, &stored));
    Say("Bill %d is for %.2f %s", stored->global_id, item.net_price, bill.currencycode);
    RELEASE(stored->company.address_globalids.items, stored->company.contact_globalids.items,
            stored->customer.address_globalids.items, stored->customer.contact_globalids.items,
            stored->payer.address_globalids.items, stored->payer.contact_globalids.items, stored);
}

static void ShowAnError(void) {
    dv_partner_datatype* nobody;
    const uint32_t result = wsqdnGetPartner(handle, INT32_MAX, &nobody);
    Say("Asking for an unknown customer gives %u: %s", result, wsqdnGetLastErrorText(handle));
    if (nobody) {
        ReleasePartner(nobody);
    }
}

int main(void) {
    const dv_product_type pads = {
        .size = sizeof pads, .productnumber = "PF-41", .name = "Plăcuţe de frână", .unit = "set"};
    SignOn();
    dv_partner_datatype* customer = AddCustomer();
    Search("Ştefan");
    const int32_t carId = AddCar(customer);
    Attach(carId);
    Repair(carId, customer->global_id, &pads);
    Bill(customer, &pads);
    ShowAnError();
    ReleasePartner(customer);
    return wsqdnDestroyHandler(handle) == WSQDN_OK ? EXIT_SUCCESS : EXIT_FAILURE;
}
