#pragma once

#include <string>

#include "support/HostServer.h"

/// A stand-in service of its own, with nothing stored yet; servers/stand_in/ has what it does. It checks the
/// password, keeps partners, cars, attachments, repairs, products, prices and warehouses and gives them back.
/// A record sent with a global id below 1 gets the next id of its kind, counting from 1.
class StandIn {
public:
    /// The error codes that it answers with.
    enum ErrorCode {
        kNoWarehouse = 7,
        kNoPartner = 15,
        kNoCar = 16,
        kNotSignedOn = 17,
        kNoProduct = 26,
        kNoAttachment = 39,
    };

    const std::string& Url() const { return server.Facts().at(0); }
    const std::string& User() const { return server.Facts().at(1); }
    /// The password at the start.
    const std::string& Password() const { return server.Facts().at(2); }

private:
    HostServer server{"stand_in.py"};
};
