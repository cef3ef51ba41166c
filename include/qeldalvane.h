/**
 * QelDalvane.dll: the client of the central workshop service. 32-bit Windows; C99 or C++.
 *
 * Handles. wsqdnCreateHandler gives a handle, wsqdnInit its URL and wsqdnUserInit its user; then it can call
 * the service. A handle serves one thread at a time; calls on different handles may overlap. Any call on a
 * free handle below 100, except wsqdnDestroyHandler, silently makes a new handler for it.
 *
 * Results. 0 is success. Any other result is a WSQDN_ERR_ code or the service's own error code. The two share
 * numbers (3 and 8, say), and only wsqdnGetLastErrorText tells them apart.
 *
 * Records are packed and begin with their own size. Zero a record, set `size` to its sizeof, also in the
 * records and lists embedded in it, and fill in the rest. The library only reads what it is given.
 *
 * Outputs. A function that takes `out` sets `*out` to NULL first and to a new record on success, unless its
 * description says otherwise. A NULL `out` gives WSQDN_ERR_MISSING. The record, each text in it, each list's
 * `items` and each record that it points to are separate blocks: release every one with wsqdnDelete, the
 * inner ones first. An item that the service sent as nil is all zero; only some lists set its `size`.
 *
 * Texts are zero-terminated and in the system code page. NULL and "" are sent alike: not at all. A text
 * marked "optional" comes back as NULL when the service has none; the others always come back as a block.
 *
 * Numbers marked "optional" are not sent when they are 0 or less, and come back as 0 when absent; an optional
 * double also when it is negative. Ids have 64 bits on the wire and come back cut to their low 32 bits. A
 * "global" id is the service's, an "external" id the caller's own. Times are seconds since 1970-01-01 00:00
 * UTC. A time in an answer that 32 bits cannot hold, after 2038-01-19 03:14:07 or before 1901-12-13 20:45:52
 * UTC, comes back as -1, just as 1969-12-31 23:59:59 does, and the call still succeeds. A flag comes back as
 * 0 or 1; going out, any value but 0 means yes unless its description says otherwise.
 */
#ifndef QELDALVANE_H
#define QELDALVANE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define WSQDN_CALL __stdcall

/* ---- Results and log levels ---------------------------------------------------------------------------- */

enum {
    WSQDN_OK = 0,
    WSQDN_ERR_UNEXPECTED = 1,    /**< No memory, or an answer without a result in it. */
    WSQDN_ERR_SIZE = 3,          /**< A record's `size` or a list's `byteSize` is wrong. */
    WSQDN_ERR_MISSING = 8,       /**< A required argument is NULL, or no handler could be made. */
    WSQDN_ERR_HANDLE = 10,       /**< The handle is 100 or more, or all 100 handles are in use. */
    WSQDN_ERR_VALUE = 12,        /**< An enumerated field holds none of its DV_ constants. */
    WSQDN_ERR_PLUGIN_SETUP = 20, /**< From wsqdnInit: no memory, or WinHTTP is not available. */
    WSQDN_ERR_NO_PLUGIN = 40,    /**< From wsqdnUserInit: wsqdnInit has not succeeded. */

    WSQDN_ERR_SOAP_FIRST = 2600,   /**< From here to WSQDN_ERR_SOAP_LAST the exchange itself failed. */
    WSQDN_ERR_CLIENT_FAULT = 2600, /**< The service answered with a SOAP fault that blames the request. */
    WSQDN_ERR_SERVER_FAULT = 2601, /**< The service answered with a SOAP fault of its own. */
    WSQDN_ERR_TCP = 2627,          /**< No connection to an http address. */
    WSQDN_ERR_HTTP = 2628,         /**< An HTTP error status, or any failure to talk to an https address. */
    WSQDN_ERR_URL_LENGTH = 2621,   /**< An "http://" URL has more than 1023 characters; nothing sent. */
    WSQDN_ERR_SSL = 2629,          /**< The URL starts with neither "https://" nor "http://", or has a
                                        blank; nothing sent. */
    WSQDN_ERR_END_OF_DATA = 2646,  /**< The answer stopped short or did not come within 300 seconds. */
    WSQDN_ERR_SOAP_LAST = 2647,

    WSQDN_ERR_NOT_INITIALISED = 2900, /**< wsqdnInit has not succeeded. Sets no error text. */
    WSQDN_ERR_NO_USER = 2901          /**< wsqdnUserInit has not been called. Sets no error text. */
};

/**
 * Which exchanges are logged. An error code from the service and a refused record are logged at every level.
 */
enum {
    WSQDN_LOG_NONE = 0,
    WSQDN_LOG_DEFAULT = 2,  /**< Faults, and failures of the connection, of HTTP and of the answer's form. */
    WSQDN_LOG_FAILURES = 3, /**< Every failed exchange. */
    WSQDN_LOG_ALL = 4       /**< Every exchange. */
};

/* ---- Values of the enumerated fields ------------------------------------------------------------------- */

/** What the service is to do with an address or a contact. */
enum { DV_ACTION_NEW = 0, DV_ACTION_MOD = 1, DV_ACTION_DEL = 2, DV_ACTION_GET = 3 };

/** The kind of an address. */
enum {
    DV_AT_HOME_ADDRESS = 0,
    DV_AT_TEMPORARY_PLACE_OF_RESIDENCE = 1,
    DV_AT_CORRESPONDENCE_TITLE = 2,
    DV_AT_PERMANENT_BUSSINESS_ESTABLISMENT = 3,
    DV_AT_TRANSPORT_ADDRESS = 4,
    DV_AT_SEAT_ADDRESS = 5,
    DV_AT_NA = 6
};

/** The kind of a contact. */
enum {
    DV_CT_PHONE = 0,
    DV_CT_FAX = 1,
    DV_CT_EMAIL = 2,
    DV_CT_PAGER = 3,
    DV_CT_SMS = 4,
    DV_CT_WEB = 5,
    DV_CONT_NA = 6,
    DV_CT_AUTO_EMAIL = 7
};

/** How a partner pays. */
enum { DV_PAY_IN_CASH = 0, DV_PAY_CREDITCARD = 1, DV_PAY_TRANSFER = 2, DV_PAY_INTERNET = 3, DV_PAY_NA = 4 };

/** The role of a partner. */
enum {
    DV_PT_CLIENT = 0,
    DV_PT_BANK = 1,
    DV_PT_SUPPLIER = 2,
    DV_PT_WORKER = 3,
    DV_PT_CAR = 4,
    DV_PT_COMPANY = 5,
    DV_PT_INSURER = 6,
    DV_PT_PREMISE = 7,
    DV_PT_WAREHOUSE = 8
};

/** The legal form of a partner. */
enum {
    DV_CT_PRIVATE_PERSON = 0,
    DV_CT_INDIVIDUAL_ENTERPRENEUR = 1,
    DV_CT_LIMITED_PARTNERSHIP = 2,
    DV_CT_CORPORATION = 3,
    DV_CT_LTD = 4,
    DV_CT_NONPROFIT_COMPANY = 5,
    DV_CT_OTHER = 6,
    DV_CT_NA = 7,
    DV_CT_CLOSED_COMPANY_LIMITED_BY_SHARES = 8,
    DV_CT_PUBLIC_LIMITED_COMPANY_BY_SHARES = 9,
    DV_CT_ENTREPRENEUR = 10,
    DV_CT_UNLIMITED_LIABILITY_COMPANY = 11,
    DV_CT_FOUNDATION = 12,
    DV_CT_ASSOCIATION = 13,
    DV_CT_SCA = 14
};

/** Which of a product's prices applies. */
enum {
    DV_PFT_AVERAGE_PRICE = 0,
    DV_PFT_PURCHASE_PRICE = 1,
    DV_PFT_WHOLESALE_PRICE = 2,
    DV_PFT_RETAIL_SELLING_PRICE = 3,
    DV_PFT_SHOP_PRICE = 4,
    DV_PFT_SERVICE_PRICE = 5,
    DV_PFT_GUARANTEE_PRICE = 6,
    DV_PFT_NA = 7
};

/** Where a car's technical data comes from. */
enum {
    DV_DS_AUTODATA = 0,
    DV_DS_VIVID = 1,
    DV_DS_AUDACON = 2,
    DV_DS_TECHDATA_UNI = 3,
    DV_DS_NA = 4,
    DV_DS_DAT = 5,
    DV_DS_AUTODATA_WS = 6,
    DV_DS_VIVID_TRUCK = 7,
    DV_DS_VIVID_AXLE = 8,
    DV_DS_VIVID_TRAILER = 9
};

/** The fuel category in technical data. */
enum { DV_CATEGORYTYPE_PETROL = 0, DV_CATEGORYTYPE_DIESEL = 1, DV_CATEGORYTYPE_NA = 2 };

/** The class of vehicle in technical data. */
enum { DV_UM_TRUCK = 0, DV_UM_CAR = 1, DV_UM_NA = 2 };

/** What a car runs on. */
enum {
    DV_FT_PETROL = 0,
    DV_FT_DIESEL = 1,
    DV_FT_ELECTRONIC = 2,
    DV_FT_GAS = 3,
    DV_FT_NATURAL_GAS = 4,
    DV_FT_NATURAL_GAS_AND_DIESEL = 5,
    DV_FT_PETROL_AND_GAS = 6,
    DV_FT_OTHER = 7
};

/** The official vehicle category. DV_VT_NONE can come back, but is refused going out. */
enum {
    DV_VT_NONE = 0,
    DV_VT_C1 = 1,
    DV_VT_C2 = 2,
    DV_VT_C3 = 3,
    DV_VT_C4 = 4,
    DV_VT_C5 = 5,
    DV_VT_LJ = 6,
    DV_VT_L1E = 7,
    DV_VT_L2E = 8,
    DV_VT_L3E = 9,
    DV_VT_L4E = 10,
    DV_VT_L5E = 11,
    DV_VT_L6E = 12,
    DV_VT_L7E = 13,
    DV_VT_M1 = 14,
    DV_VT_M1G = 15,
    DV_VT_M2 = 16,
    DV_VT_M2G = 17,
    DV_VT_M3 = 18,
    DV_VT_M3G = 19,
    DV_VT_N1 = 20,
    DV_VT_N1G = 21,
    DV_VT_N2 = 22,
    DV_VT_N2G = 23,
    DV_VT_N3 = 24,
    DV_VT_N3G = 25,
    DV_VT_O1 = 26,
    DV_VT_O2 = 27,
    DV_VT_O3 = 28,
    DV_VT_O4 = 29,
    DV_VT_RA1 = 30,
    DV_VT_RA2 = 31,
    DV_VT_RA3 = 32,
    DV_VT_RA4 = 33,
    DV_VT_RB1 = 34,
    DV_VT_RB2 = 35,
    DV_VT_RB3 = 36,
    DV_VT_RB4 = 37,
    DV_VT_SA1 = 38,
    DV_VT_SA2 = 39,
    DV_VT_SB1 = 40,
    DV_VT_SB2 = 41,
    DV_VT_T1 = 42,
    DV_VT_T2 = 43,
    DV_VT_T3 = 44,
    DV_VT_T4 = 45,
    DV_VT_T5 = 46
};

/** The kind of a number plate. */
enum {
    DV_REPT_NONE = 0,
    DV_REPT_NORMAL = 1,
    DV_REPT_SERVICE = 2,
    DV_REPT_TEMPORARY = 3,
    DV_REPT_TEST = 4,
    DV_REPT_DIPLOMATIC_1 = 5,
    DV_REPT_DIPLOMATIC_2 = 6,
    DV_REPT_LEASING = 7,
    DV_REPT_NORMAL_HUNGARIAN = 8,
    DV_REPT_OTHER = 9
};

/** The kind of a car attachment. */
enum {
    DV_DAT_MOTOR_XML = 0,
    DV_DAT_CHASSIS_XML = 1,
    DV_DAT_OTHER = 2,
    DV_DAT_DOCUMENT = 3,
    DV_DAT_OFFICIAL_DOCUMENT = 4,
    DV_DAT_CERTIFICATION = 5,
    DV_DAT_AUTHORIZATION = 6,
    DV_DAT_CONTRACT = 7,
    DV_DAT_DECLARATION = 8
};

/** Whose catalogue a product comes from. */
enum {
    DV_SUPPLIER_MAIN = 0,
    DV_SUPPLIER_INTER_CARS = 1,
    DV_SUPPLIER_AUTONET = 2,
    DV_SUPPLIER_AUTOSOFT = 3,
    DV_SUPPLIER_BOSH = 4,
    DV_SUPPLIER_START = 5,
    DV_SUPPLIER_SUZUKI = 6,
    DV_SUPPLIER_TROST = 7,
    DV_SUPPLIER_UNIX = 8,
    DV_SUPPLIER_BARDI = 9,
    DV_SUPPLIER_NA = 10
};

/** The kind of a store move. */
enum {
    DV_MOVE_BACK_TO_WAREHOUSE = 0,
    DV_MOVE_STOCKING = 1,
    DV_MOVE_TO_OTHER_WAREHOUSE_STORNO = 2,
    DV_MOVE_FROM_OTHER_WAREHOUSE = 3,
    DV_MOVE_OTHER_INCREASE = 4,
    DV_MOVE_OTHER_DECREASE_STORNO = 5,
    DV_MOVE_TO_WORK_STORNO = 6,
    DV_MOVE_RETURN_GOODS_STORNO = 7,
    DV_MOVE_SHOP_SALES_STORNO = 8,
    DV_MOVE_INVENTORY_SURPLUS = 9,
    DV_MOVE_SHOP_SALES = 10,
    DV_MOVE_TO_WORK = 11,
    DV_MOVE_OTHER_DECREASE = 12,
    DV_MOVE_OTHER_INCREASE_STORNO = 13,
    DV_MOVE_FROM_OTHER_WAREHOUSE_STORNO = 14,
    DV_MOVE_TO_OTHER_WAREHOUSE = 15,
    DV_MOVE_STOCKING_STORNO = 16,
    DV_MOVE_BACK_TO_WAREHOUSE_STORNO = 17,
    DV_MOVE_MISSING_STOCK = 18,
    DV_MOVE_RETURN_GOODS = 19
};

/** Whose repair history is meant. */
enum { DV_HORT_CAR = 0, DV_HORT_CUSTOMER = 1 };

/** Whether a repair item is work or goods. */
enum { DV_HORIT_WORK = 0, DV_HORIT_STORE = 1 };

/** The finer kind of a repair item. */
enum {
    DV_HORIST_NA = 0,
    DV_HORIST_WORK_FIX_PRICE = 1,
    DV_HORIST_WORK_FIX_TIME = 2,
    DV_HORIST_WORK_SPARE_PART = 3,
    DV_HORIST_WORK_SPARE_PART_ORDER = 4,
    DV_HORIST_WORK_RESERVATION = 5,
    DV_HORIST_WORK_CERTOFEMISSINSP_PRICE = 6,
    DV_HORIST_WORK_PLAQUE_PRICE = 7,
    DV_HORIST_WORK_MEASURE_FEE = 8,
    DV_HORIST_WORK_SUBSTITUTION_PRICE = 9,
    DV_HORIST_WORK_PLAQUESUBSTITUTION_PRICE = 10,
    DV_HORIST_WORK_EXAMINATION_FEE = 11,
    DV_HORIST_WORK_EXAMINATION_WORK_FEE = 12,
    DV_HORIST_WORK_EXAMINATION_STICKER_PRICE = 13,
    DV_HORIST_WORK_DIAGNOSTIC_FEE = 14,
    DV_HORIST_WORK_WARRANTYREPAIR_FEE = 15,
    DV_HORIST_WORK_AUTODATA_STANDARD_TIME = 16,
    DV_HORIST_WORK_WORKITEM_GROUP = 17,
    DV_HORIST_WORK_CARSHOP_CAR = 18,
    DV_HORIST_WORK_CARSHOP_STORE = 19,
    DV_HORIST_WORK_CARSHOP_EXPENSE = 20,
    DV_HORIST_WORK_CARSHOP_REG_TAX = 21,
    DV_HORIST_WORK_CHANGE_PART = 22,
    DV_HORIST_WORK_EXPENSE = 23,
    DV_HORIST_WORK_SPAREPARTS = 24,
    DV_HORIST_WORK_GARANTY_TUI = 25,
    DV_HORIST_WORK_GARANTY_NORMAL = 26
};

/** How a bill is paid. */
enum { DV_PM_CASH = 0, DV_PM_TRANSFER = 1 };

/** What a bill is for. */
enum {
    DV_BC_WORK_CAR = 0,
    DV_BC_SHOP = 1,
    DV_BC_NEW_VECHIE_SALES = 2,
    DV_BC_WORK_CUSTOMER = 3,
    DV_BC_USED_VECHILE_SALES = 4,
    DV_BC_RENT_VECHILE = 5,
    DV_BC_NEW_VECHILE_SALES_EASY = 6,
    DV_BC_USED_VECHILE_SALES_EASY = 7,
    DV_BC_WORK_CAR_WARRANTY = 8,
    DV_BC_WORK_CUSTOMER_WARRANTY = 9,
    DV_BC_SHOP_WEB = 10
};

/** The kind of a bill. */
enum {
    DV_BT_BILL = 0,
    DV_BT_IMPREST = 1,
    DV_BT_CREDIT_INVOICE = 2,
    DV_BT_STORNO = 3,
    DV_BT_INNER_VOUCHER = 4,
    DV_BT_INNER_VOUCHER_CREDIT = 5,
    DV_BT_INNER_VOUCHER_STORNO = 6,
    DV_BT_RESERVE = 7,
    DV_BT_RESERVE_EXPIRED = 8,
    DV_BT_BID = 9,
    DV_BT_IMPREST_CREDIT = 10,
    DV_BT_IMPREST_STORNO = 11,
    DV_BT_COMMUNITY_INVOICE = 12,
    DV_BT_PROFORM_INVOICE = 13,
    DV_BT_PROFORM_COMMUNITY_INVOICE = 14,
    DV_BT_PROFORM_INVOICE_CREDIT = 15,
    DV_BT_PROFORM_INVOICE_STORNO = 16,
    DV_BT_COMMUNITY_BID = 17,
    DV_BT_COMMUNITY_IMPEST = 18,
    DV_BT_COMMUNITY_IMPEST_CREDIT = 19,
    DV_BT_COMMUNITY_IMPEST_STORNO = 20
};

/** What an extra line in a bill's head holds. */
enum {
    DV_BHET_REGISTRATION_NUMBER = 0,
    DV_BHET_CHASSIS_NUMBER = 1,
    DV_BHET_ENGINE_IDENTIFICATION_NUMBER = 2,
    DV_BHET_CLIENT_IDENTIFIER = 3,
    DV_BHET_CUSTOMER_NAME = 4,
    DV_BHET_CUSTOMER_POSTCODE = 5,
    DV_BHET_CUSTOMER_SETTLEMENT = 6,
    DV_BHET_CUSTOMER_PUBLICGROUND = 7,
    DV_BHET_CUSTOMER_STREETNUMBER = 8,
    DV_BHET_TECHDATA_MODELNAME = 9,
    DV_BHET_CAR_PRODUCTIONYEAR = 10,
    DV_BHET_ODOMETER_READING = 11,
    DV_BHET_SHEET_NUMBER = 12,
    DV_BHET_READY_DATE = 13,
    DV_BHET_COMP_BANKNAME = 14,
    DV_BHET_CMR_BANKNAME_RO = 15,
    DV_BHET_CMR_BUSINESSREGISTRATIONNUMBER_RO = 16,
    DV_BHET_CMR_PERSONAL_PASS_NUMBER_RO = 17,
    DV_BHET_MOTOR_OUTPUT = 18,
    DV_BHET_CMR_PERSONAL_IDENTIFICATION_NUMBER = 19,
    DV_BHET_ORDER_NUMBER = 20
};

/** The kind of a bill item. */
enum { DV_BIT_WORK = 0, DV_BIT_PRODUCT = 1, DV_BIT_RUNNINGCOST = 2 };

/* ---- Records ------------------------------------------------------------------------------------------- */

#pragma pack(push, 1)

/** Every list has this form. A list whose `items` is NULL or whose `count` is 0 is empty. */
#define WSQDN_LIST(name, item)                               \
    typedef struct name {                                    \
        uint32_t size;     /* 16 */                          \
        uint32_t byteSize; /* count * sizeof(item) */        \
        item* items;       /* One block of `count` items. */ \
        uint32_t count;                                      \
    } name

/** Who signs on. */
typedef struct dv_userdata_type {
    uint32_t size;                  /**< 20 */
    const char* service_alias_name; /**< The user's name. */
    const char* service_alias_psw;  /**< The user's password. */
    const char* country;            /**< A three-letter country code. */
    const char* language;           /**< A three-letter language code. */
} dv_userdata_type;

/** The service's versions. */
typedef struct dv_version_datatype {
    uint32_t size;           /**< 16 */
    char* database_version;  /**< Optional. */
    char* service_version;   /**< Optional. */
    int32_t server_datetime; /**< The service's clock. */
} dv_version_datatype;

/** One of a partner's addresses. */
typedef struct dv_address_datatype {
    uint32_t size;           /**< 40 */
    int16_t action_type;     /**< DV_ACTION_...; comes back as DV_ACTION_GET. */
    int16_t address_type;    /**< DV_AT_... */
    int32_t global_id;       /**< The service's id. */
    int32_t external_id;     /**< The caller's id. */
    int32_t data_datetime;   /**< When the data was last changed. */
    char* adr_country;       /**< Optional. */
    char* adr_post_code;     /**< Optional. */
    char* adr_settlement;    /**< The town or village. */
    char* adr_public_ground; /**< The street or square. */
    char* adr_street_number; /**< The house number. */
} dv_address_datatype;

/** One of a partner's contacts, such as a telephone number. */
typedef struct dv_connect_datatype {
    uint32_t size;         /**< 29 */
    int16_t action_type;   /**< DV_ACTION_...; comes back as DV_ACTION_GET. */
    int16_t data_type;     /**< DV_CT_PHONE to DV_CT_AUTO_EMAIL. */
    int32_t global_id;     /**< The service's id. */
    int32_t external_id;   /**< The caller's id. */
    int32_t data_datetime; /**< When the data was last changed. */
    char* data;            /**< The number or address itself. */
    char* comment;         /**< Optional. */
    uint8_t preffered;     /**< The preferred contact. Only exactly 1 means yes. */
} dv_connect_datatype;

/** A comment on a partner or a car. */
typedef struct dv_comment_datatype {
    uint32_t size;         /**< 24 */
    char* typename_;       /**< The kind of comment; optional. */
    uint32_t rgbcode;      /**< The colour to show it in. */
    int32_t origtimestamp; /**< When it was made. */
    char* comment;         /**< The text. */
    char* contactperson;   /**< Optional. */
} dv_comment_datatype;

/** A state that a partner or a car is in. */
typedef struct dv_state_datatype {
    uint32_t size;         /**< 12 */
    int32_t origtimestamp; /**< When it was set. */
    char* name;            /**< The state's name. */
} dv_state_datatype;

WSQDN_LIST(dv_address_listtype, dv_address_datatype);
WSQDN_LIST(dv_connect_listtype, dv_connect_datatype);
WSQDN_LIST(dv_comment_listtype, dv_comment_datatype);
WSQDN_LIST(dv_state_listtype, dv_state_datatype);

/**
 * A customer, company or other party. A list without items is not sent, and its other fields are not read.
 */
typedef struct dv_partner_datatype {
    uint32_t size;                        /**< 155 */
    int32_t global_id;                    /**< The service's id. */
    int32_t external_id;                  /**< The caller's id. */
    int16_t payment_type;                 /**< DV_PAY_... */
    int16_t partner_type;                 /**< DV_PT_... */
    char* name;                           /**< The person's or company's name. */
    double par_work_hourly_fee;           /**< The hourly rate for work. */
    int16_t product_shop_fee_type;        /**< DV_PFT_...: the price that applies in the shop. */
    int16_t client_type;                  /**< DV_CT_PRIVATE_PERSON to DV_CT_SCA. */
    int32_t data_datetime;                /**< When the data was last changed. */
    char* bar_code;                       /**< Optional. */
    char* tax_number;                     /**< Optional. */
    char* eu_tax_number;                  /**< Optional. */
    char* identity_number;                /**< Optional. */
    char* identity_card_number;           /**< Optional. */
    char* identity_card_issuer_country;   /**< Optional. */
    char* identity_card_issuer_authority; /**< Optional. */
    int16_t product_fee_type;             /**< DV_PFT_...; DV_PFT_NA stands for none. */
    char* identifier;                     /**< Optional. */
    char* corporate_number;               /**< Optional. */
    char* bank_account_number;            /**< Optional. */
    char* birthday;                       /**< Optional. */
    char* customer_group;                 /**< Optional. */
    char* nameday;                        /**< Optional. */
    uint8_t ismaindata;                   /**< A flag that only comes back. */
    dv_address_listtype addressdatas;     /**< The addresses. */
    dv_connect_listtype contactslist;     /**< The contacts. */
    dv_comment_listtype commentlist;      /**< The comments. */
    dv_state_listtype statelist;          /**< The states. */
} dv_partner_datatype;

/** What to search partners by. Every text is optional. */
typedef struct dv_partnersearch_patterntype {
    uint32_t size;                     /**< 38 */
    const char* name_pattern;          /**< The name. */
    const char* country_pattern;       /**< An address's country. */
    const char* post_code_pattern;     /**< An address's post code. */
    const char* settlement_pattern;    /**< An address's town or village. */
    const char* public_ground_pattern; /**< An address's street or square. */
    const char* street_number_pattern; /**< An address's house number. */
    const char* contact_pattern;       /**< A contact's data. */
    const char* bar_code;              /**< The bar code. */
    int16_t partner_type;              /**< DV_PT_... */
} dv_partnersearch_patterntype;

/** A partner that a search found, with one address and one contact. */
typedef struct dv_partnersearch_resulttype {
    uint32_t size;             /**< 56 */
    char* name;                /**< The partner's name. */
    char* country;             /**< Optional. */
    char* post_code;           /**< Optional. */
    char* settlement;          /**< Optional. */
    char* public_ground;       /**< Optional. */
    char* street_number;       /**< Optional. */
    char* contact;             /**< Optional. */
    char* bar_code;            /**< Optional. */
    int32_t global_id;         /**< The partner's id. */
    int32_t address_type;      /**< DV_AT_...; 0 also when there is no address. */
    int32_t address_global_id; /**< Optional. */
    int32_t contact_type;      /**< DV_CT_PHONE to DV_CT_AUTO_EMAIL; 0 also when there is no contact. */
    int32_t contact_global_id; /**< Optional. */
} dv_partnersearch_resulttype;

/** A partner that the service may know already. */
typedef struct dv_partnercheck_datatype {
    uint32_t size;                 /**< 22 */
    int16_t partner_type;          /**< DV_PT_... */
    const char* partnername;       /**< Optional. */
    const char* partnerpostcode;   /**< Optional. */
    const char* partnersettlement; /**< Optional. */
    const char* partnercountry;    /**< Optional. */
} dv_partnercheck_datatype;

/** A partner or a car that a check matched. */
typedef struct dv_check_resulttype {
    uint32_t size;    /**< 8 */
    int32_t globalid; /**< Its id. */
} dv_check_resulttype;

/** The id that the service gave to an address or a contact. */
typedef struct dv_globaltoid_type {
    uint32_t size;         /**< 16 */
    int32_t global_id;     /**< The service's id. */
    int32_t external_id;   /**< The caller's id. */
    int32_t data_datetime; /**< When the data was last changed. */
} dv_globaltoid_type;

WSQDN_LIST(dv_partnersearch_listtype, dv_partnersearch_resulttype);
WSQDN_LIST(dv_check_listtype, dv_check_resulttype);
WSQDN_LIST(dv_globaltoid_listtype, dv_globaltoid_type);

/** An address or a contact has been stored. */
typedef struct dv_id_resulttype {
    uint32_t size;           /**< 16 */
    int32_t globalid;        /**< Its id. */
    uint32_t reserved;       /**< 0 */
    int32_t server_datetime; /**< The service's clock. */
} dv_id_resulttype;

/** A partner has been stored. */
typedef struct dv_partner_returntype {
    uint32_t size;                            /**< 48 */
    int32_t globalid;                         /**< Its id. */
    uint32_t reserved;                        /**< 0 */
    int32_t server_datetime;                  /**< The service's clock; 0 for a car's partners. */
    dv_globaltoid_listtype address_globalids; /**< The ids of its addresses. */
    dv_globaltoid_listtype contact_globalids; /**< The ids of its contacts. */
} dv_partner_returntype;

/** The variant of a car's chassis or motor. Every text is optional. */
typedef struct dv_variant_datatype {
    uint32_t size;      /**< 24 */
    char* variant_id;   /**< Its id in the data source. */
    char* tecdoc_id;    /**< Its id in the parts catalogue. */
    char* variant_name; /**< Its name. */
    char* variant_from; /**< The start of its production. */
    char* variant_to;   /**< The end of its production. */
} dv_variant_datatype;

/** A technical-data document. Sending one also writes it to the message logs, at every log level. */
typedef struct dv_techdata_datatype {
    uint32_t size;        /**< 12 */
    char* xml;            /**< Optional. Its bytes pass unconverted in both directions. */
    int32_t xml_datetime; /**< Its time; sent only with a document, and only when not 0. */
} dv_techdata_datatype;

/**
 * The technical data of a car's chassis or motor. In the motor's block all texts but `model_id` are
 * optional. The three ids that are sent unconverted come back converted from UTF-8, like any other text.
 */
typedef struct dv_attach_type {
    uint32_t size;                 /**< 86 */
    int16_t ds;                    /**< DV_DS_... */
    char* model_id;                /**< The motor's is sent unconverted. */
    char* model_name;              /**< The model's name. */
    char* engine_code;             /**< The maker's code of the engine. */
    char* typeid_;                 /**< The chassis's is sent unconverted. */
    char* type_name;               /**< The type's name. */
    char* companyid;               /**< The make's id. The chassis's is sent unconverted. */
    char* company_name;            /**< The make's name. */
    char* output;                  /**< The power. */
    char* capacity;                /**< The engine's displacement. */
    char* years;                   /**< The years of production. */
    int16_t catid;                 /**< DV_CATEGORYTYPE_... */
    int16_t umid;                  /**< DV_UM_... */
    dv_variant_datatype variant;   /**< Its `size` must be set. */
    dv_techdata_datatype techdata; /**< Its `size` must be set. */
} dv_attach_type;

/**
 * A car.
 *
 * A car whose chassis data has the source DV_DS_AUTODATA and a model id below 1,000,000,000 comes back with
 * both `chassis` and `motor` empty but for their sizes.
 */
typedef struct dv_car_datatype {
    uint32_t size;                         /**< 333 */
    int32_t global_id;                     /**< The service's id. */
    int32_t external_id;                   /**< The caller's id. */
    int16_t payment_type;                  /**< DV_PAY_... */
    double par_work_hourly_fee;            /**< The hourly rate for work. */
    char* registration_number;             /**< The number plate. */
    int16_t rept_id;                       /**< DV_REPT_... */
    int16_t fuel_type;                     /**< DV_FT_... */
    char* ced_nationality_of_car;          /**< The country of registration. */
    int32_t ced_nationality_of_car_id;     /**< That country's id. */
    int16_t product_fee_type;              /**< DV_PFT_... */
    int32_t data_datetime;                 /**< When the data was last changed. */
    int32_t year;                          /**< The year of production; optional. */
    char* registration_date;               /**< Optional. */
    char* ced_chassis_number;              /**< The chassis number. */
    char* ced_engine_id_number;            /**< The engine number. */
    char* bar_code;                        /**< Optional. */
    char* cert_of_emission_enddate;        /**< Optional. */
    char* mandatory_inspection_enddate;    /**< Optional. */
    char* end_of_warranty;                 /**< Optional. */
    int16_t vehicle_type;                  /**< DV_VT_...; replace a returned DV_VT_NONE before sending. */
    char* registration_certificate_number; /**< Optional. */
    char* insurance_policy_number;         /**< Optional. */
    int32_t number_of_seat;                /**< Optional. */
    char* identifier;                      /**< Optional. */
    char* bank_account_number;             /**< Optional. */
    uint8_t ismaindata;                    /**< A flag that only comes back. */
    uint8_t air_conditioner;               /**< A flag. */
    uint8_t tow_hitch;                     /**< A flag. */
    char* periodical_inspection;           /**< Optional. */
    int16_t unladen_weight;                /**< Optional. Comes back cut to 16 bits. */
    int16_t gross_vehicle_weight;          /**< Optional. Comes back cut to 16 bits. */
    char* registration_card;               /**< Optional. */
    char* date_of_registration_card;       /**< Optional. */
    dv_attach_type chassis;                /**< Its three sizes must be set. */
    dv_attach_type motor;                  /**< Its three sizes must be set. */
    uint32_t reserved;                     /**< Not read. */
    dv_partner_datatype* holder;           /**< The owner, or NULL. */
    dv_partner_datatype* operator_;        /**< Who runs the car, or NULL. */
    dv_comment_listtype commentlist;       /**< Not read unless it has items. */
    dv_state_listtype statelist;           /**< Not read unless it has items. */
} dv_car_datatype;

/** A car has been stored. */
typedef struct dv_car_returntype {
    uint32_t size;                    /**< 28 */
    int32_t globalid;                 /**< Its id. */
    uint32_t reserved1;               /**< 0 */
    int32_t server_datetime;          /**< The service's clock. */
    uint32_t reserved2;               /**< 0 */
    dv_partner_returntype* holder;    /**< The owner's ids, or NULL. */
    dv_partner_returntype* operator_; /**< The operator's ids, or NULL. */
} dv_car_returntype;

/** What to search cars by. Every text is optional. */
typedef struct dv_carsearch_patterntype {
    uint32_t size;                               /**< 20 */
    const char* ced_chassis_number_pattern;      /**< The chassis number. */
    const char* ced_engine_id_number_pattern;    /**< The engine number. */
    const char* ced_registration_number_pattern; /**< The number plate. */
    const char* bar_code;                        /**< The bar code. */
} dv_carsearch_patterntype;

/** A car that a search found. */
typedef struct dv_carsearch_resulttype {
    uint32_t size;              /**< 52 */
    char* registration_number;  /**< The number plate. */
    char* ced_chassis_number;   /**< The chassis number. */
    char* ced_engine_id_number; /**< The engine number. */
    char* ced_company_name;     /**< The make. */
    char* ced_type_name;        /**< The type. */
    char* ced_model_name;       /**< The model. */
    char* owner_name;           /**< The owner's name. */
    char* owner_address;        /**< The owner's address, in one text. */
    char* bar_code;             /**< Optional. */
    int32_t global_id;          /**< The car's id. */
    int32_t owner_global_id;    /**< The owner's id. */
    int32_t owner_address_type; /**< DV_AT_... */
} dv_carsearch_resulttype;

WSQDN_LIST(dv_carsearch_listtype, dv_carsearch_resulttype);

/** A car that the service may know already. */
typedef struct dv_carcheck_datatype {
    uint32_t size;             /**< 16 */
    const char* licencenumber; /**< The number plate; optional. */
    const char* chassisnumber; /**< Optional. */
    const char* enginenumber;  /**< Optional. */
} dv_carcheck_datatype;

/** An attachment's contents. */
typedef struct dv_unknown_datatype {
    uint32_t size;   /**< 12 */
    uint8_t* data;   /**< NULL only with `length` 0. Comes back as a block, even for 0 bytes. */
    uint32_t length; /**< The number of bytes. */
} dv_unknown_datatype;

/** A file that belongs to a car. */
typedef struct dv_attachment_type {
    uint32_t size;               /**< 42 */
    int32_t attachment_globalid; /**< Only comes back. */
    int32_t car_global_id;       /**< The car's id; but see wsqdnGetCarAttachment. */
    int16_t attachment_type;     /**< DV_DAT_... */
    char* attachment_name;       /**< Optional. */
    char* attachment_extension;  /**< Optional. */
    char* language_alpha3;       /**< A three-letter language code; optional. */
    dv_unknown_datatype data;    /**< Its `size` must be set. */
    int32_t datadatetime;        /**< When the data was last changed. */
} dv_attachment_type;

WSQDN_LIST(dv_attachment_listtype, dv_attachment_type);

/** An attachment has been stored. */
typedef struct dv_attachment_resulttype {
    uint32_t size;                /**< 16 */
    int32_t attachment_global_id; /**< Its id. */
    uint32_t reserved;            /**< 0 */
    int32_t datadatetime;         /**< When it was stored. */
} dv_attachment_resulttype;

/**
 * A product. The service is asked to match it by those of its two numbers, its two names and its bar code
 * that are not NULL, even if they are "".
 */
typedef struct dv_product_type {
    uint32_t size;                           /**< 91 */
    int32_t globalid;                        /**< The service's id. */
    int32_t externalid;                      /**< The caller's id. */
    char* productnumber;                     /**< The product's number. */
    char* productnumber2;                    /**< The main product number; optional. */
    char* name;                              /**< The product's name. */
    char* name2;                             /**< Optional. */
    char* barcode;                           /**< Optional. */
    char* unit;                              /**< The unit of measure. */
    char* tecdoc_id;                         /**< The id in the parts catalogue; optional. */
    char* make;                              /**< Optional. */
    double hazardous_material_content;       /**< Optional. */
    double hazardous_material_content_limit; /**< Optional. */
    char* comment;                           /**< Optional. */
    uint8_t with_serial_number;              /**< A flag. */
    uint8_t with_package;                    /**< A flag. */
    uint8_t with_poolmanagement;             /**< A flag. */
    uint8_t lastitems;                       /**< A flag. */
    uint8_t using_webshop;                   /**< A flag. */
    double expenseunit;                      /**< Optional. */
    double weight;                           /**< Optional. */
    int16_t supplierdatasource;              /**< DV_SUPPLIER_...; DV_SUPPLIER_NA stands for none. */
    int32_t datadatetime;                    /**< When the data was last changed. */
} dv_product_type;

/** The prices of a product in one warehouse. */
typedef struct dv_price_type {
    uint32_t size;               /**< 72 */
    int32_t warehouse_global_id; /**< The warehouse's id. */
    int32_t product_globalid;    /**< The product's id; optional. */
    double max_stock;            /**< Optional. */
    double min_stock;            /**< Optional. */
    double purchase_price;       /**< The price of DV_PFT_PURCHASE_PRICE. */
    double wholesale_price;      /**< The price of DV_PFT_WHOLESALE_PRICE. */
    double retail_selling_price; /**< The price of DV_PFT_RETAIL_SELLING_PRICE. */
    double shop_price;           /**< The price of DV_PFT_SHOP_PRICE. */
    double service_price;        /**< The price of DV_PFT_SERVICE_PRICE. */
    int32_t datadatetime;        /**< When the data was last changed. */
} dv_price_type;

WSQDN_LIST(dv_product_listtype, dv_product_type);
WSQDN_LIST(dv_price_listtype, dv_price_type);

/** A product with its prices. */
typedef struct dv_product_a_type {
    uint32_t size;            /**< 111 */
    dv_product_type product;  /**< The product. */
    dv_price_listtype prices; /**< `items` can be a block even when `count` is 0. */
} dv_product_a_type;

WSQDN_LIST(dv_product_a_listtype, dv_product_a_type);

/** What to look products up by. Every field is optional. */
typedef struct dv_product_filter_type {
    uint32_t size;                 /**< 28 */
    int32_t globalid;              /**< The service's id. */
    const char* productnumber;     /**< The product's number. */
    const char* mainproductnumber; /**< Its `productnumber2`. */
    const char* name;              /**< Its name. */
    const char* name2;             /**< Its second name. */
    const char* barcode;           /**< Its bar code. */
} dv_product_filter_type;

/** A product has been stored. */
typedef struct dv_product_resulttype {
    uint32_t size;      /**< 16 */
    int32_t globalid;   /**< The service's id. */
    int32_t externalid; /**< The caller's id. */
    int32_t lastwrite;  /**< When it was stored. */
} dv_product_resulttype;

/** The prices of one product. */
typedef struct dv_pricedata_type {
    uint32_t size;            /**< 24 */
    int32_t product_globalid; /**< The product's id. */
    dv_price_listtype prices; /**< Its `size` must be set even when it is empty. */
} dv_pricedata_type;

/** Prices have been stored. */
typedef struct dv_prices_resulttype {
    uint32_t size;            /**< 20 */
    dv_price_listtype prices; /**< The prices as the service now has them. */
} dv_prices_resulttype;

/** The ids of a warehouse. */
typedef struct dv_warehouse_type {
    uint32_t size;      /**< 12 */
    int32_t globalid;   /**< The service's id; optional. */
    int32_t externalid; /**< The caller's id; optional. */
} dv_warehouse_type;

/** A warehouse. */
typedef struct dv_warehousedata_type {
    uint32_t size;               /**< 22 */
    int32_t globalid;            /**< The service's id. */
    int32_t externalid;          /**< The caller's id. */
    int32_t datadatetime;        /**< When the data was last changed; comes back as 0. */
    char* name;                  /**< Can come back as NULL. */
    uint8_t blocked;             /**< A flag. */
    uint8_t purchase_price_only; /**< A flag. */
} dv_warehousedata_type;

/** A warehouse has been stored. */
typedef struct dv_warehouse_resulttype {
    uint32_t size;      /**< 16 */
    int32_t global_id;  /**< The service's id. */
    int32_t externalid; /**< The caller's id. */
    int32_t lastwrite;  /**< When it was stored. */
} dv_warehouse_resulttype;

/** The serial number of one piece. */
typedef struct dv_serialnumber_type {
    uint32_t size;            /**< 8 */
    const char* serialnumber; /**< The number. */
} dv_serialnumber_type;

WSQDN_LIST(dv_serialnumber_listtype, dv_serialnumber_type);

/** One product in a store move. */
typedef struct dv_moveitems_type {
    uint32_t size;                           /**< 167 */
    dv_serialnumber_listtype serialnumbers;  /**< Its `size` must be set even when it is empty. */
    uint8_t reserved1[4];                    /**< Not read. */
    int32_t product_global_id;               /**< Optional. */
    int32_t product_external_id;             /**< Optional. */
    const char* productnumber;               /**< The product's number. */
    const char* productnumber2;              /**< The main product number. */
    const char* productname;                 /**< The product's name. */
    const char* productname2;                /**< Its second name. */
    const char* barcode;                     /**< Optional. */
    const char* unit;                        /**< The unit of measure. */
    const char* tecdoc_id;                   /**< The id in the parts catalogue; optional. */
    const char* make;                        /**< Optional. */
    double hazardous_material_content;       /**< Optional. */
    double hazardous_material_content_limit; /**< Optional. */
    const char* comment;                     /**< Optional. */
    uint8_t with_serial_number;              /**< A flag. */
    uint8_t with_package;                    /**< A flag. */
    uint8_t with_poolmanagement;             /**< A flag. */
    uint8_t lastitems;                       /**< A flag. */
    uint8_t using_webshop;                   /**< A flag. */
    double expenseunit;                      /**< Optional. */
    double weight;                           /**< Optional. */
    int16_t supplierdatasource;              /**< DV_SUPPLIER_... */
    uint8_t reserved2[4];                    /**< Not read. */
    int32_t externalid;                      /**< The caller's id of this item. */
    int32_t parentexternalid;                /**< The caller's id of its parent. */
    int32_t datadatetime;                    /**< When the data was last changed. */
    double quantity;                         /**< How much is moved. */
    double netprize;                         /**< The net price. */
    double averagenetprize;                  /**< The average net price. */
    double stock;                            /**< The quantity in stock. */
    double inventoryvalue;                   /**< The value of the stock. */
    int32_t warehouse_external_id;           /**< Optional. */
} dv_moveitems_type;

WSQDN_LIST(dv_moveitems_listtype, dv_moveitems_type);

/** A movement of products into, out of or between warehouses. */
typedef struct dv_storemove_type {
    uint32_t size;                   /**< 68 */
    dv_moveitems_listtype moveitems; /**< Its `size` must be set even when it is empty. */
    const char* currencycode;        /**< The currency of the prices. */
    int16_t movetype;                /**< DV_MOVE_... */
    int32_t externalid;              /**< The caller's id of this move. */
    int32_t parentexternalid;        /**< The caller's id of its parent. */
    int32_t datadatetime;            /**< When the data was last changed. */
    int32_t workbook;                /**< The job sheet's number; optional. */
    uint8_t reserved1[8];            /**< Not read. */
    int32_t warehouse_external_id;   /**< Optional. */
    uint8_t reserved2[4];            /**< Not read. */
    const char* warehouse;           /**< The warehouse's name. */
    uint8_t blocked;                 /**< Only exactly 1 means yes. */
    uint8_t reserved3;               /**< Not read. */
    const char* certificatenumber;   /**< The number of the move's document. */
} dv_storemove_type;

/** An item of a store move has been stored. */
typedef struct dv_moveitem_resulttype {
    uint32_t size;        /**< 16 */
    int32_t globalid;     /**< The service's id. */
    int32_t externalid;   /**< The caller's id. */
    int32_t datadatetime; /**< When it was stored. */
} dv_moveitem_resulttype;

/** The two ids of a product. */
typedef struct dv_productlinks_type {
    uint32_t size;      /**< 12 */
    int32_t globalid;   /**< The service's id. */
    int32_t externalid; /**< The caller's id. */
} dv_productlinks_type;

WSQDN_LIST(dv_moveitem_resultlisttype, dv_moveitem_resulttype);
WSQDN_LIST(dv_productlinks_listtype, dv_productlinks_type);

/** A store move has been stored. */
typedef struct dv_storemove_resulttype {
    uint32_t size;                         /**< 108 */
    dv_moveitem_resultlisttype moveitems;  /**< The ids of its items. */
    dv_partner_returntype partner;         /**< All zero when the service reports no partner. */
    dv_warehouse_type warehouse;           /**< Always all zero. */
    dv_productlinks_listtype productlinks; /**< The ids of its products. */
    int32_t externalid;                    /**< The caller's id. */
    int32_t globalid;                      /**< The service's id. */
    int32_t datadatetime;                  /**< When it was stored. */
} dv_storemove_resulttype;

/** A repair, with the car, its owner, the contact person and the workshop as they were at the time. */
typedef struct dv_repair_car_datatype {
    uint32_t size;                        /**< 168 */
    int32_t car_global_id;                /**< Optional. */
    int32_t owner_global_id;              /**< The owner's id. */
    int32_t contact_partner_global_id;    /**< The contact person's id. */
    int32_t workbook;                     /**< The job sheet's number. */
    int32_t open_datetime;                /**< When the job was opened. */
    int32_t close_datetime;               /**< When it was closed. */
    int32_t odometer_reading;             /**< Optional. */
    int16_t hortitype;                    /**< DV_HORT_... */
    char* actual_registration_number;     /**< Optional. */
    char* actual_chassis_number;          /**< Optional. */
    char* actual_engine_id_number;        /**< Optional. */
    char* actual_owner_name;              /**< Optional. */
    char* actual_owner_country;           /**< Optional. */
    char* actual_owner_post_code;         /**< Optional. */
    char* actual_owner_settlement;        /**< Optional. */
    char* actual_owner_public_ground;     /**< Optional. */
    char* actual_owner_street_number;     /**< Optional. */
    char* actual_owner_phone;             /**< Optional. */
    char* actual_owner_email;             /**< Optional. */
    char* actual_contact_name;            /**< Optional. */
    char* actual_contact_country;         /**< Optional. */
    char* actual_contact_post_code;       /**< Optional. */
    char* actual_contact_settlement;      /**< Optional. */
    char* actual_contact_public_ground;   /**< Optional. */
    char* actual_contact_street_number;   /**< Optional. */
    char* actual_contact_phone;           /**< Optional. */
    char* actual_contact_email;           /**< Optional. */
    char* description;                    /**< What was done. */
    char* actual_soapalias_name;          /**< The workshop's; optional; only comes back. */
    char* actual_soapalias_country;       /**< The workshop's; optional; only comes back. */
    char* actual_soapalias_post_code;     /**< The workshop's; optional; only comes back. */
    char* actual_soapalias_settlement;    /**< The workshop's; optional; only comes back. */
    char* actual_soapalias_public_ground; /**< The workshop's; optional; only comes back. */
    char* actual_soapalias_street_number; /**< The workshop's; optional; only comes back. */
    char* actual_soapalias_phone;         /**< The workshop's; optional; only comes back. */
    char* actual_soapalias_email;         /**< The workshop's; optional; only comes back. */
    int16_t owndata;                      /**< A flag that only comes back. */
    int32_t year;                         /**< Optional; only comes back. */
    char* registration_date;              /**< Optional; only comes back. */
    char* model_name;                     /**< Optional. */
    char* type_name;                      /**< Optional. */
    char* company_name;                   /**< The make; optional. */
} dv_repair_car_datatype;

/** A worker's share in a repair item. */
typedef struct dv_repair_workerratio_type {
    uint32_t size;              /**< 20 */
    int32_t worker_external_id; /**< The caller's id of the worker. */
    char* worker_name;          /**< The worker's name. */
    double percentage;          /**< The share. */
} dv_repair_workerratio_type;

WSQDN_LIST(dv_repair_workerratiolist_type, dv_repair_workerratio_type);

/** A piece of work or a product in a repair. */
typedef struct dv_repair_itemtype {
    uint32_t size;                          /**< 60 */
    int16_t itemtype;                       /**< DV_HORIT_... */
    char* name;                             /**< What it is. */
    double quantity;                        /**< How much of it. */
    char* unit;                             /**< The unit of measure. */
    char* product_number;                   /**< Optional. */
    int32_t external_id;                    /**< The caller's id. */
    uint8_t reserved[4];                    /**< Not read. */
    int32_t billitem_external_id;           /**< The bill item that charges for it; optional. */
    char* workshop_name;                    /**< Optional. */
    int16_t itemsubtype;                    /**< DV_HORIST_... */
    dv_repair_workerratiolist_type workers; /**< Its `size` must be set even when it is empty. */
} dv_repair_itemtype;

WSQDN_LIST(dv_repair_itemlist_type, dv_repair_itemtype);

/** A past repair. A part that the service leaves out is all zero. */
typedef struct dv_repair_history_type {
    uint32_t size;                 /**< 188 */
    dv_repair_car_datatype car;    /**< The repair. */
    dv_repair_itemlist_type items; /**< Its items. */
} dv_repair_history_type;

WSQDN_LIST(dv_repair_history_listtype, dv_repair_history_type);

/**
 * A partner on a bill. Its `bank_account_number` is sent as its index number; `birthday`,
 * `customer_group`, `nameday`, the comments and the states are not sent.
 */
typedef struct dv_partner_datatype_ext {
    uint32_t size;                          /**< 167 */
    dv_partner_datatype partner;            /**< Its `size` must be set. */
    const char* entrepreneuriallicencenum;  /**< Optional. */
    const char* businessregistrationnumber; /**< Optional. */
} dv_partner_datatype_ext;

/** A line of a bill. Its `size` is not tested. */
typedef struct dv_billitem_type {
    uint32_t size;                /**< 106 */
    int32_t billitem_external_id; /**< Optional. */
    int16_t billitem_type;        /**< DV_BIT_... */
    double vat;                   /**< The VAT rate. */
    const char* name;             /**< What is charged for. */
    const char* name2;            /**< Its second name. */
    const char* item_number;      /**< Optional. */
    const char* vtsz_szj;         /**< The tariff or service code; optional. */
    const char* unit;             /**< The unit of measure. */
    double correction;            /**< The discount or surcharge. */
    double value;                 /**< The amount of the item. */
    double net_unitprice;         /**< The net price of one unit. */
    double net_unitprice_corr;    /**< The same with the correction. */
    double net_price;             /**< The net price of the line. */
    double net_price_corr;        /**< The same with the correction. */
    double vat_price;             /**< The VAT of the line. */
    uint8_t reserved[12];         /**< Not read. */
} dv_billitem_type;

/** An extra line in a bill's head. Its `size` is not tested. */
typedef struct dv_billhead_ext_type {
    uint32_t size;             /**< 12 */
    int16_t extensiondatatype; /**< DV_BHET_... */
    uint8_t reserved[2];       /**< Not read. */
    const char* data;          /**< The text. */
} dv_billhead_ext_type;

WSQDN_LIST(dv_bill_itemlist_type, dv_billitem_type);
WSQDN_LIST(dv_billhead_extlist_type, dv_billhead_ext_type);

/**
 * A bill. The `comp_`, `cmr_` and `pyr_` fields hold what it shows of the company, the customer and the
 * payer.
 */
typedef struct dv_billhead_type {
    uint32_t size;                                /**< 731 */
    uint8_t reserved[4];                          /**< Not read. */
    dv_partner_datatype_ext company;              /**< Who issues the bill. Both its sizes must be set. */
    dv_partner_datatype_ext customer;             /**< Who is billed. Both its sizes must be set. */
    dv_partner_datatype_ext payer;                /**< Who pays. Both its sizes must be set. */
    dv_bill_itemlist_type bill_items;             /**< Its `size` must be set even when it is empty. */
    dv_billhead_extlist_type extension_datas;     /**< Its `size` must be set even when it is empty. */
    int16_t payment_method;                       /**< DV_PM_... */
    int16_t bill_category;                        /**< DV_BC_... */
    int16_t bill_type;                            /**< DV_BT_... */
    int32_t billnum;                              /**< The bill's number. */
    int32_t referenced_billnum;                   /**< The number of the bill that this one refers to. */
    const char* billdate;                         /**< The date of issue. */
    const char* completition_date;                /**< The date of delivery. */
    const char* duedate;                          /**< The date when payment is due. */
    const char* paymentmethodname;                /**< The payment method in words. */
    const char* currencycode;                     /**< The currency of the prices. */
    int32_t billowner;                            /**< The id of the bill's owner. */
    const char* caption;                          /**< The bill's title. */
    const char* comment;                          /**< Optional. */
    const char* comp_comment;                     /**< Optional. */
    const char* comp_entrepreneurial_licence_num; /**< Optional. */
    const char* comp_business_registration_num;   /**< Optional. */
    const char* comp_phone;                       /**< Optional. */
    const char* comp_fax;                         /**< Optional. */
    const char* comp_email;                       /**< Optional. */
    const char* comp_web;                         /**< Optional. */
    const char* comp_name;                        /**< The company's name. */
    const char* comp_country;                     /**< Optional. */
    const char* comp_postcode;                    /**< Optional. */
    const char* comp_settlement;                  /**< The town or village. */
    const char* comp_publicground;                /**< The street or square. */
    const char* comp_streetnumber;                /**< The house number. */
    const char* comp_index_number;                /**< The company's index number. */
    const char* comp_tax_number;                  /**< Optional. */
    const char* comp_eutax_number;                /**< Optional. */
    const char* cmr_name;                         /**< The customer's name. */
    const char* cmr_country;                      /**< Optional. */
    const char* cmr_postcode;                     /**< Optional. */
    const char* cmr_settlement;                   /**< The town or village. */
    const char* cmr_publicground;                 /**< The street or square. */
    const char* cmr_streetnumber;                 /**< The house number. */
    const char* cmr_index_number;                 /**< Optional. */
    const char* cmr_tax_number;                   /**< Optional. */
    const char* cmr_eutax_number;                 /**< Optional. */
    int16_t cmr_clienttype;                       /**< DV_CT_PRIVATE_PERSON to DV_CT_SCA. */
    const char* pyr_name;                         /**< The payer's name. */
    const char* pyr_country;                      /**< Optional. */
    const char* pyr_postcode;                     /**< Optional. */
    const char* pyr_settlement;                   /**< The town or village. */
    const char* pyr_publicground;                 /**< The street or square. */
    const char* pyr_streetnumber;                 /**< The house number. */
    const char* pyr_index_number;                 /**< Optional. */
    const char* pyr_tax_number;                   /**< Optional. */
    const char* pyr_eutax_number;                 /**< Optional. */
    int16_t pyr_clienttype;                       /**< DV_CT_PRIVATE_PERSON to DV_CT_SCA. */
    int32_t data_datetime;                        /**< When the data was last changed. */
} dv_billhead_type;

/** A bill's partner has been stored. All zero but for `size` when the service does not report it. */
typedef struct dv_billpartner_resulttype {
    uint32_t size;                            /**< 45 */
    int32_t globalid;                         /**< Its id. */
    uint8_t changed;                          /**< A flag: the partner's data was changed. */
    int32_t data_datetime;                    /**< When the data was last changed. */
    dv_globaltoid_listtype address_globalids; /**< The ids of its addresses. */
    dv_globaltoid_listtype contact_globalids; /**< The ids of its contacts. */
} dv_billpartner_resulttype;

/** A bill has been stored. */
typedef struct dv_bill_resulttype {
    uint32_t size;                      /**< 147 */
    int32_t global_id;                  /**< Its id. */
    int32_t data_datetime;              /**< When it was stored. */
    dv_billpartner_resulttype company;  /**< The company's ids. */
    dv_billpartner_resulttype customer; /**< The customer's ids. */
    dv_billpartner_resulttype payer;    /**< The payer's ids. */
} dv_bill_resulttype;

#undef WSQDN_LIST
#pragma pack(pop)

/* Stops a compiler that does not pack the records, or whose pointers do not have 32 bits. */
typedef char wsqdn_layout_check[sizeof(dv_connect_datatype) == 29 ? 1 : -1];

/* ---- Handlers ------------------------------------------------------------------------------------------ */

/**
 * Makes a handler and stores its handle, the lowest free one from 0 to 99. A failure leaves `*handleOut` as
 * it was.
 */
uint32_t WSQDN_CALL wsqdnCreateHandler(uint32_t* handleOut);

/**
 * Destroys a handler and frees its handle. Release its records first, since wsqdnDelete on a free handle
 * makes a new handler. Unloading the library destroys all handlers.
 */
uint32_t WSQDN_CALL wsqdnDestroyHandler(uint32_t handle);

/**
 * Sets the service's URL, once: after a success, further calls change nothing and return 0. Sends nothing.
 *
 * A URL that starts with "https://", in lower case, is reached through WinHTTP, with TLS 1.2 or later and a
 * verified certificate. There any status but 200 gives WSQDN_ERR_HTTP and the body is not read, so the text
 * of a SOAP fault sent with status 500 is lost. A URL that starts with "http://", in any letter case, is
 * reached in the clear, and may have at most 1023 characters: on a longer one every exchange fails with
 * WSQDN_ERR_URL_LENGTH before a byte is sent. Any other URL, such as "HTTPS://", "ftp://" or one with a blank
 * before its scheme, and any URL with a blank in it are accepted here, but every exchange on them fails with
 * WSQDN_ERR_SSL before a byte is sent. A NULL `url` gives WSQDN_ERR_MISSING.
 */
uint32_t WSQDN_CALL wsqdnInit(uint32_t handle, const char* url);

/**
 * Signs on: keeps the user's data for all later calls and announces this library to the service. The data is
 * kept even when the service refuses it.
 */
uint32_t WSQDN_CALL wsqdnUserInit(uint32_t handle, const dv_userdata_type* user);

/**
 * Sets which exchanges are logged: a WSQDN_LOG_ value. The logs lie beside the library, under its name with
 * "_sent.log" and "_recv.log" in place of the extension. Passwords are masked.
 */
uint32_t WSQDN_CALL wsqdnSetLogLevel(uint32_t handle, uint32_t level);

/**
 * Hands out the text of the handle's last error and forgets it; a later success does not. Gives "" when
 * there is none. Passwords that the text quotes are masked, as in the logs. The text belongs to the library
 * and lasts until the next call of this function on the handle.
 */
const char* WSQDN_CALL wsqdnGetLastErrorText(uint32_t handle);

/**
 * Releases one block that the library handed out, and nothing that the block points to. NULL is allowed.
 * With a handle of 100 or more nothing is released.
 */
void WSQDN_CALL wsqdnDelete(uint32_t handle, void* block);

/* Every function from here on needs wsqdnInit and wsqdnUserInit first, and waits for the service to answer.
 */

/** Asks for the service's versions. Release the two texts and `*out`. */
uint32_t WSQDN_CALL wsqdnGetVersion(uint32_t handle, dv_version_datatype** out);

/** Changes the user's password. The handle uses the new one once the service has accepted it. */
uint32_t WSQDN_CALL wsqdnChangePassword(uint32_t handle, const char* newPassword);

/* ---- Partners ------------------------------------------------------------------------------------------ */

/**
 * Fetches a partner by its global id. `*out` stays NULL, with the result 0, when the answer holds none.
 * Release the texts of the items of the four lists, their four `items`, the partner's texts and `*out`.
 */
uint32_t WSQDN_CALL wsqdnGetPartner(uint32_t handle, uint32_t partnerId, dv_partner_datatype** out);

/**
 * Stores a partner with its lists. A NULL partner or a wrong `size` leaves `*out` untouched. Release the
 * `items` of the two lists and `*out`.
 */
uint32_t WSQDN_CALL wsqdnCreateOrReplacePartner(uint32_t handle, const dv_partner_datatype* partner,
                                                dv_partner_returntype** out);

/**
 * Searches for partners. Finding none gives an empty list. Release each item's texts, `items` and `*out`.
 */
uint32_t WSQDN_CALL wsqdnSearchPartner(uint32_t handle, const dv_partnersearch_patterntype* pattern,
                                       dv_partnersearch_listtype** out);

/**
 * Asks for the ids of the partners that match. `*out` stays NULL, with the result 0, when the answer holds
 * no list. Release `items` and `*out`.
 */
uint32_t WSQDN_CALL wsqdnCheckPartner(uint32_t handle, const dv_partnercheck_datatype* check,
                                      dv_check_listtype** out);

/**
 * Stores one address of a partner. A NULL address or a wrong `size` leaves `*out` untouched. Release `*out`.
 */
uint32_t WSQDN_CALL wsqdnCreateOrReplaceAddress(uint32_t handle, uint32_t partnerId,
                                                const dv_address_datatype* address, dv_id_resulttype** out);

/**
 * Stores one contact of a partner. A NULL contact or a wrong `size` leaves `*out` untouched. Release `*out`.
 */
uint32_t WSQDN_CALL wsqdnCreateOrReplaceConnect(uint32_t handle, uint32_t partnerId,
                                                const dv_connect_datatype* contact, dv_id_resulttype** out);

/* ---- Cars and their attachments ------------------------------------------------------------------------ */

/**
 * Fetches a car by its global id. `*out` stays NULL, with the result 0, when the answer holds none. Release
 * `holder` and `operator_` as for wsqdnGetPartner, the texts of the comments and states and their `items`,
 * the texts of the car, of `chassis` and `motor` and of their `variant` and `techdata`, and `*out`.
 */
uint32_t WSQDN_CALL wsqdnGetCar(uint32_t handle, uint32_t carId, dv_car_datatype** out);

/**
 * Stores a car with its partners. Release `holder` and `operator_`, where they are not NULL, as for
 * wsqdnCreateOrReplacePartner, and `*out`.
 */
uint32_t WSQDN_CALL wsqdnCreateOrReplaceCar(uint32_t handle, const dv_car_datatype* car,
                                            dv_car_returntype** out);

/** Searches for cars. Finding none gives an empty list. Release each item's texts, `items` and `*out`. */
uint32_t WSQDN_CALL wsqdnSearchCar(uint32_t handle, const dv_carsearch_patterntype* pattern,
                                   dv_carsearch_listtype** out);

/**
 * Asks for the ids of the cars that match. `*out` stays NULL, with the result 0, when the answer holds no
 * list. Release `items` and `*out`.
 */
uint32_t WSQDN_CALL wsqdnCheckCar(uint32_t handle, const dv_carcheck_datatype* check,
                                  dv_check_listtype** out);

/**
 * Stores a new attachment of a car. Contents too large to encode in memory give WSQDN_ERR_UNEXPECTED. Release
 * `*out`.
 */
uint32_t WSQDN_CALL wsqdnCreateCarAttachment(uint32_t handle, const dv_attachment_type* attachment,
                                             dv_attachment_resulttype** out);

/** Lists a car's attachments. Release each item's texts and `data.data`, `items` and `*out`. */
uint32_t WSQDN_CALL wsqdnGetCarAttachments(uint32_t handle, int32_t carId, dv_attachment_listtype** out);

/**
 * Fetches an attachment; the record is all zero when the answer holds none. Release the texts, `data.data`
 * and `*out`.
 *
 * The record's `car_global_id` holds the attachment's id, not the car's. Set it before passing the record
 * on.
 */
uint32_t WSQDN_CALL wsqdnGetCarAttachment(uint32_t handle, int32_t attachmentId, dv_attachment_type** out);

/** Replaces an attachment. `storedAt` must not be NULL; it receives the time of storing, or 0. */
uint32_t WSQDN_CALL wsqdnReplaceCarAttachment(uint32_t handle, int32_t attachmentId,
                                              const dv_attachment_type* attachment, int32_t* storedAt);

/**
 * Deletes an attachment. The result is the service's error code alone: its separate report of whether
 * anything was deleted is not read.
 */
uint32_t WSQDN_CALL wsqdnDeleteCarAttachment(uint32_t handle, int32_t attachmentId);

/* ---- Products, prices, warehouses and store moves ------------------------------------------------------ */

/* A NULL product, filter, price set or warehouse is no error here: a record of default values is sent. */

/** Stores a product. Release `*out`. */
uint32_t WSQDN_CALL wsqdnCreateOrReplaceProduct(uint32_t handle, const dv_product_type* product,
                                                dv_product_resulttype** out);

/**
 * Fetches a product by its global id; the record is all zero but for `size` when the answer does not hold
 * it. Release the texts and `*out`.
 */
uint32_t WSQDN_CALL wsqdnGetProduct(uint32_t handle, int32_t productId, dv_product_type** out);

/**
 * The same with the product's prices; the id -1 gives every price of the answer. When the answer holds no
 * product at all, even `product.size` is 0. Release the product's texts, `prices.items` (also when `count` is
 * 0) and `*out`.
 */
uint32_t WSQDN_CALL wsqdnGetProductA(uint32_t handle, int32_t productId, dv_product_a_type** out);

/**
 * Fetches the products that match a filter and, unless `pricesOut` is NULL, all their prices in one list.
 * Release each product's texts, the `items` of both lists, `*out` and `*pricesOut`.
 */
uint32_t WSQDN_CALL wsqdnGetSameProducts(uint32_t handle, const dv_product_filter_type* filter,
                                         dv_product_listtype** out, dv_price_listtype** pricesOut);

/**
 * Fetches the products that match a filter, each with its own prices. Release each product's texts and
 * `prices.items`, `items` and `*out`.
 */
uint32_t WSQDN_CALL wsqdnGetSameProductsA(uint32_t handle, const dv_product_filter_type* filter,
                                          dv_product_a_listtype** out);

/** Stores a product's prices. A failure leaves `*out` untouched. Release `prices.items` and `*out`. */
uint32_t WSQDN_CALL wsqdnCreateOrReplacePrices(uint32_t handle, const dv_pricedata_type* prices,
                                               dv_prices_resulttype** out);

/** Stores a warehouse. A failure leaves `*out` untouched. Release `*out`. */
uint32_t WSQDN_CALL wsqdnCreateOrReplaceWarehouse(uint32_t handle, const dv_warehousedata_type* warehouse,
                                                  dv_warehouse_resulttype** out);

/** Fetches a warehouse by its global id. A failure leaves `*out` untouched. Release `name` and `*out`. */
uint32_t WSQDN_CALL wsqdnGetWarehouse(uint32_t handle, int32_t warehouseId, dv_warehousedata_type** out);

/**
 * Stores a move and the partner that it concerns; neither may be NULL. Release the `items` of `moveitems`,
 * of `productlinks` and of the two lists in `partner`, and `*out`.
 */
uint32_t WSQDN_CALL wsqdnPutStoreMove(uint32_t handle, const dv_storemove_type* move,
                                      const dv_partner_datatype* partner, dv_storemove_resulttype** out);

/* ---- Repairs and bills --------------------------------------------------------------------------------- */

/** Stores a repair with its items. The list may be empty, but not NULL. */
uint32_t WSQDN_CALL wsqdnCreateHistoryOfRepair(uint32_t handle, const dv_repair_car_datatype* repair,
                                               const dv_repair_itemlist_type* items);

/**
 * Fetches the repairs of the car (DV_HORT_CAR) or the customer (DV_HORT_CUSTOMER) with this global id.
 * Release, for each repair, each item's worker names, `workers.items` and texts, then `items.items` and the
 * texts of `car`; at last the list's `items` and `*out`.
 */
uint32_t WSQDN_CALL wsqdnGetHistoryOfRepairs(uint32_t handle, uint32_t id, int16_t subject,
                                             dv_repair_history_listtype** out);

/** Stores a bill and its three partners. Release the `items` of the six id lists and `*out`. */
uint32_t WSQDN_CALL wsqdnCreateBill(uint32_t handle, const dv_billhead_type* bill, dv_bill_resulttype** out);

#ifdef __cplusplus
}
#endif

#endif /* QELDALVANE_H */
