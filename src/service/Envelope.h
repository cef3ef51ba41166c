#pragma once

#include <stdsoap2.h>

// The envelope's header and fault. The runtime declares the functions that go with them (soap_faultstring,
// soap_getheader and so on) and the table `namespaces`, and expects its user to define them: Envelope.cpp
// does.

/// The service defines no header entries.
struct SOAP_ENV__Header {};

struct SOAP_ENV__Code {
    char* SOAP_ENV__Value = nullptr;
    SOAP_ENV__Code* SOAP_ENV__Subcode = nullptr;
};

struct SOAP_ENV__Reason {
    char* SOAP_ENV__Text = nullptr;
};

struct SOAP_ENV__Detail {
    int __type = 0;         ///< The `SOAP_TYPE_` number of `fault`.
    void* fault = nullptr;  ///< The first element, if it is of one of the service's types.
    char* __any = nullptr;  ///< The text, or the first other element as XML.
};

/// A SOAP 1.1 fault fills the first four members, a SOAP 1.2 fault the others.
struct SOAP_ENV__Fault {
    char* faultcode = nullptr;
    char* faultstring = nullptr;
    char* faultactor = nullptr;
    struct SOAP_ENV__Detail* detail = nullptr;
    struct SOAP_ENV__Code* SOAP_ENV__Code = nullptr;
    struct SOAP_ENV__Reason* SOAP_ENV__Reason = nullptr;
    char* SOAP_ENV__Node = nullptr;
    char* SOAP_ENV__Role = nullptr;
    struct SOAP_ENV__Detail* SOAP_ENV__Detail = nullptr;
};
