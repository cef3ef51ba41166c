// Each test refuses the first allocation of a call, then the second, and so on until the call needs no more.

#include "support/Heap.h"
#include "support/TlsServer.h"
#include "web/robustness/DllHeap.h"
#include "web/robustness/Library.h"

namespace {

using testing::AnyOf;
using testing::HasSubstr;

/// The library's own allocations give 1, the SOAP runtime's "no memory", and zlib's a zlib error.
const auto kLackOfMemory = AnyOf(1U, 2619U, 2630U);

/// The parameter says whether the shortage lasts.
template <class Fixture>
class OutOfMemory : public Fixture, public testing::WithParamInterface<bool> {
protected:
    /// `trial` takes a shortage and tells whether its call got that far.
    template <class Trial>
    void ForEachShortage(Trial trial) {
        // With a call that allocates three times, the trials for 1, 2 and 3 report a refusal and
        // the fourth does not, so the loop ends with `first` at 4.
        int first = 1;
        // The sweep ends at the first trial that fails a check, so the trace names the allocation
        // at fault and later trials do not bury it.
        for (; !this->HasFailure(); ++first) {
            SCOPED_TRACE("allocation " + std::to_string(first));
            if (!trial(Shortage{first, GetParam()})) {
                break;
            }
        }
        // `first` is still 1 if the very first trial met no shortage, which means the refusals did
        // not reach the call and the sweep has proved nothing.
        EXPECT_GT(first, 1) << "No allocation was seen.";
    }
};

// The suites have no prefix, so this gives test names such as CarsOutOfMemory.Receiving/Once.
std::string ShortageName(const testing::TestParamInfo<bool>& info) {
    return info.param ? "Lasting" : "Once";
}

// Texts are long enough to need a block each, and some need converting.
const std::string kNotes = R"(
    <statelist><item name="a state with a long name" origtimestamp="2020-01-02T03:04:05Z"/></statelist>
    <commentlist><item typename="a kind of comment" rgbcode="255" origtimestamp="2020-01-02T03:04:05Z"
        comment="Plăteşte &amp; pleacă repede" contactperson="Ştefan cel Mare şi Sfânt"/></commentlist>)";

// The role is both the element's name and part of the partner's name, so a holder and an operator
// that were swapped would differ in their text too. The contact is listed twice to give a list of
// more than one item.
std::string Partner(const std::string& role) {
    const std::string ids = R"( global_id="1" external_id="2" data_datetime="2020-01-02T03:04:05Z")";
    const std::string contact = R"(<item action_type="GET" data_type="CT_EMAIL" preffered="true")" + ids +
                                R"( data="somebody@workshop.example"/>)";
    return "<" + role + ids + R"( name="Ţiriac şi fiii, the )" + role + R"(" payment_type="PAY_TRANSFER"
        partner_type="PT_INSURER" par_work_hourly_fee="12.25" product_shop_fee_type="PFT_SHOP_PRICE"
        product_fee_type="PFT_SERVICE_PRICE" client_type="CT_SCA" tax_number="RO 1234567890123456">
        <addressdatas><item action_type="GET" address_type="AT_SEAT_ADDRESS")" +
           ids + R"( adr_country="ROU" adr_post_code="400001" adr_settlement="Târgu Mureş, judeţul Mureş"
        adr_public_ground="Bulevardul 1 Decembrie 1918" adr_street_number="7"/></addressdatas><contactslist>)" +
           contact + contact + "</contactslist>" + kNotes + "</" + role + ">";
}

// The element's name is a parameter because the same car serves twice: as "car_data" in the
// server's answer, and as "cardatas" in the request that is expected when it is sent back.
std::string Car(const std::string& element) {
    return "<" + element + R"( global_id="7" external_id="8" data_datetime="2020-01-02T03:04:05Z"
        payment_type="PAY_TRANSFER" product_fee_type="PFT_SERVICE_PRICE" par_work_hourly_fee="99.125"
        registration_number="B 123 ŢŞĂ" fuel_type="FT_DIESEL" vehicle_type="VT_M1" year="2019"
        ced_chassis_number="UU1ABCDEF12345678" ced_engine_id_number="K9K 1234567890123"
        ced_nationality_of_car="România" ced_nationality_of_car_id="40" air_conditioner="true" tow_hitch="false"
        ds_chasiss="DS_VIVID" ced_chassis_model_id="1" ced_model_name="a model with a long name"
        ced_chassis_engine_code="E" ced_chassis_output="66" ced_chassis_capacity="1461" ced_chassis_years="2019"
        ced_chassis_typeid="2" ced_type_name="type" ced_chassis_companyid="3" ced_company_name="company"
        ced_chassis_catid="CATEGORYTYPE_DIESEL" ced_chassis_umid="UM_CAR" chassis_variant_name="a variant with a long name"
        ds_motor="DS_DAT" ced_motor_model_id="4" ced_motor_catid="CATEGORYTYPE_DIESEL" ced_motor_umid="UM_CAR"><carpartners>)" +
           Partner("holder") + Partner("operator") + R"(</carpartners>
        <attachments dat_chassis_xml="technical data of the chassis" dat_motor_xml="technical data of the motor"
            dat_motor_xml_datetime="2020-01-02T03:04:05Z"/>)" +
           kNotes + "</" + element + ">";
}

class CarsOutOfMemory : public OutOfMemory<BusyHandler> {
protected:
    // The answer is set before each call because `Sweep` puts the plain one in its place between
    // trials.
    std::uint32_t Get(dv_car_datatype** out) {
        server.AlwaysAnswer(carAnswer);
        return wsqdnGetCar(handle, 7, out);
    }

    std::uint32_t Store(const dv_car_datatype* car, dv_car_returntype** out) {
        server.AlwaysAnswer(storedAnswer);
        return wsqdnCreateOrReplaceCar(handle, car, out);
    }

    /// Expects that the last request held the whole car, and that `stored` holds the whole answer.
    void ExpectStored(const dv_car_returntype& stored) const {
        // These look at the server's last request, so no other call may come between the store and
        // this check.
        EXPECT_EQ(Sent("cardatas"), carOnTheWire);
        EXPECT_EQ(Sent("auth"), authOnTheWire);
        EXPECT_THAT(server.LastRequest().Header("SOAPAction"), HasSubstr("/CreateOrReplaceCar"));
        EXPECT_FIELD(stored.globalid, 7);
        // The answer spells out only the holder and lets the operator refer to it, yet both must
        // arrive with the one address.
        for (const dv_partner_returntype* partner : {stored.holder, stored.operator_}) {
            ASSERT_NE(partner, nullptr);
            ASSERT_THAT(partner->address_globalids, IsListOf(1));
            EXPECT_FIELD(partner->address_globalids.items->global_id, 11);
        }
    }

    /// Sends a car back, which shows all of it.
    void ExpectWhole(const dv_car_datatype* car) {
        // This runs after the shortage, so here the store has to succeed. A field that was lost
        // while receiving shows up as a difference in the request.
        Output<dv_car_returntype> stored(handle);
        ASSERT_EQ(Store(car, stored.Out()), 0U) << LastError();
        ExpectStored(*stored);
    }

    /// Sweeps `call`, which takes the place for a record; `check` sees each record that it gives.
    template <class Record, class Call, class Check>
    void Sweep(Call call, Check check) {
        // One heap watches the whole sweep, so that the balances of its trials can be compared.
        DllHeap heap(ImportedLibrary());
        const auto attempt = [&](Shortage shortage) {
            Output<Record> record(handle);
            const std::uint32_t result = heap.During(shortage, [&] { return call(record.Out()); });
            // A failure is accepted only if an allocation was refused, and it must leave no record
            // behind. A success is accepted even after a refusal, but then the record has to be
            // complete.
            if (result != 0) {
                EXPECT_TRUE(heap.Refused()) << LastError();
                EXPECT_THAT(result, kLackOfMemory) << LastError();
                EXPECT_EQ(record.Get(), nullptr);
            } else if (record.Get()) {
                check(*record);
            } else {
                ADD_FAILURE() << "A success without a record.";
            }
            return heap.Refused();
        };
        // Each trial ends in the same state: no error text, and the log holding one small exchange.
        const auto settle = [&] {
            // The record of the trial has gone out of scope by now, so it does not count in the
            // balance.
            server.AlwaysAnswer(plainAnswer);
            EXPECT_EQ(wsqdnDeleteCarAttachment(handle, 1), 0U) << LastError();
            LastError();
            LastError();
            return heap.Balance();
        };
        // Success and failure each run once before the balance is taken, so that what they set up
        // for good is part of it and does not look like a leak in the first trial.
        attempt({});
        attempt({.first = 1});
        const int balance = settle();
        ForEachShortage([&](Shortage shortage) {
            // The result is kept first, because `settle` makes a call of its own before the
            // trial's answer is returned.
            const bool refused = attempt(shortage);
            EXPECT_EQ(settle(), balance);
            return refused;
        });
    }

private:
    const std::string carOnTheWire = CanonicalXml(Car("cardatas"));
    const std::string authOnTheWire =
        CanonicalXml(R"(<auth service_alias_name="ana" service_alias_psw="s3cret" country="ROU"/>)");
    const Reply plainAnswer = Success();
    const Reply carAnswer =
        GzipReply(SoapAnswer(R"(<return errorcode="0">)" + Car("car_data") + "</return>"));
    const Reply storedAnswer = GzipReply(SoapAnswer(R"(<return errorcode="0" globalid="7">
        <holder id="both" global_id="1"><address_globalids>
            <item global_id="11" external_id="2" data_datetime="2020-01-02T03:04:05Z"/>
        </address_globalids></holder><operator href="#both"/></return>)"));
};

INSTANTIATE_TEST_SUITE_P(, CarsOutOfMemory, testing::Bool(), ShortageName);

TEST_P(CarsOutOfMemory, Receiving) {
    // Each car that arrives is stored again, and the request is compared with the text that the
    // server sent.
    Sweep<dv_car_datatype>([&](auto** out) { return Get(out); }, [&](const auto& car) { ExpectWhole(&car); });
}

// The car is fetched once, without a shortage, and every trial sends this same one. A call that
// changed it would fail the comparison in a later trial.
TEST_P(CarsOutOfMemory, Sending) {
    Output<dv_car_datatype> car(handle);
    ASSERT_EQ(Get(car.Out()), 0U) << LastError();
    Sweep<dv_car_returntype>([&](auto** out) { return Store(car.Get(), out); },
                             [&](const auto& stored) { ExpectStored(stored); });
}

/// Each trial has a newly loaded library, so that what it sets up once is refused too.
class SetUpOutOfMemory : public OutOfMemory<LibraryCopy> {
protected:
    // The steps are taken in this order, and just one of them is starved in a test.
    enum Step { kCreateHandler, kInit, kUserInit };

    /// Signs on with a shortage in one step, which is repeated if it fails.
    void Sweep(ScriptedServer& server, Step starved, const testing::Matcher<std::uint32_t>& failure) {
        server.AlwaysAnswer(Success());
        const std::string url = server.Url();
        const auto attempt = [&](Shortage shortage) {
            // The library is loaded before its module can be looked up, and declared first so that
            // the heap's hold on it ends before it unloads.
            const LoadedDll dll(fileName);
            DllHeap heap(GetModuleHandleA(kName));
            const auto take = [&](Step step, auto call) {
                // A starved step that fails is called again without the shortage and must then
                // succeed, so a failure may not leave the library half set up.
                const std::uint32_t result = step == starved ? heap.During(shortage, call) : call();
                if (result != 0) {
                    EXPECT_TRUE(step == starved && heap.Refused()) << result;
                    EXPECT_THAT(result, failure);
                    EXPECT_EQ(call(), 0U);
                }
            };
            // The 99 shows that the call really writes the handle. It must be 0 even after a
            // failed attempt, which therefore may not use up a number.
            std::uint32_t handle = 99;
            take(kCreateHandler, [&] { return dll.CreateHandler(&handle); });
            EXPECT_EQ(handle, 0U);
            take(kInit, [&] { return dll.Init(handle, url.c_str()); });
            take(kUserInit, [&] { return dll.UserInit(handle, &kUser); });
            // This has to come before the log check, whose password change becomes the last
            // request.
            EXPECT_EQ(CanonicalXml(server.LastRequest().body, "identification"), identification);
            ExpectLoggedOnce(dll, handle);
            // The server outlives the trial, so its recorded requests are dropped before the
            // blocks are counted.
            server.ForgetRequests();
            return heap.Refused();
        };
        // A first round without a count lets the process make its lasting allocations.
        attempt({});
        ForEachShortage([&](Shortage shortage) {
            // Both counts are taken with the library unloaded, since `attempt` holds it only for
            // its own duration. Whatever the library leaves behind shows as a difference.
            const int before = LiveBlocks();
            const bool refused = attempt(shortage);
            EXPECT_EQ(LiveBlocks(), before);
            return refused;
        });
    }

private:
    /// A plugin that was registered twice would see the exchange twice, or not at all.
    void ExpectLoggedOnce(const LoadedDll& dll, std::uint32_t handle) const {
        // The trials share one folder, so the log is emptied first; otherwise the exchanges of
        // earlier trials would be counted as well.
        folder.Write("Atelier_sent.log", "");
        dll.SetLogLevel(handle, 4);
        EXPECT_EQ(dll.ChangePassword(handle, "new"), 0U);
        EXPECT_EQ(Occurrences(folder.Read("Atelier_sent.log"), "<new_password"), 1);
    }

    // The version is joined in as a string literal: if it were "1.2", the text would end in
    // client_version="1.2"/>.
    const std::string identification =
        CanonicalXml(R"(<identification client_name="Atelier.dll" client_version=")" QDN_VERSION "\"/>");
};

INSTANTIATE_TEST_SUITE_P(, SetUpOutOfMemory, testing::Bool(), ShortageName);

TEST_P(SetUpOutOfMemory, CreateHandler) {
    ScriptedServer server;
    Sweep(server, kCreateHandler, 8);
}

TEST_P(SetUpOutOfMemory, Init) {
    ScriptedServer server;
    Sweep(server, kInit, AnyOf(1, 20));
}

// The sign-on that follows goes over HTTPS too, so it shows that a repeated Init left a working
// connection set-up.
TEST_P(SetUpOutOfMemory, InitForHttps) {
    TlsServer server;
    Sweep(server, kInit, AnyOf(1, 20));
}

TEST_P(SetUpOutOfMemory, UserInit) {
    ScriptedServer server;
    Sweep(server, kUserInit, kLackOfMemory);
}

}  // namespace
