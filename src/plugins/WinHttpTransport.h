#pragma once

#include <cstdint>

struct soap;
struct soap_plugin;

// A plugin of the SOAP runtime that carries a context's exchanges over WinHTTP in place of the runtime's own
// sockets. An https address gets TLS 1.2 or later, with the certificate and its host name checked. WinHTTP
// consumes the answer's HTTP header, so the runtime sees the body alone, and only that of a 200 answer.
//
// A failed exchange leaves in the context:
//
//     situation                                          error               errnum
//     the address is unusable                            SOAP_EOF            the system's error
//     the request cannot be sent, or TLS is refused      SOAP_HTTP_ERROR     the system's error
//     no answer comes, or reading it fails               SOAP_NO_DATA        the system's error
//     the answer ends before its Content-Length          SOAP_EOF
//     a status other than 200, 401 and 407               SOAP_HTTP_ERROR     the status
//     401 or 407, and no credentials or scheme for it    SOAP_PLUGIN_ERROR
//     credentials refused, or five attempts used up      SOAP_HTTP_ERROR
//     no memory, or a header line over 4095 characters   SOAP_EOM

/// The id under which soap_lookup_plugin finds the plugin.
inline constexpr char kWinHttpPluginId[] = "winhttp-1.0";

/// The entry for soap_register_plugin_arg; the argument has no effect. Takes the context's time-outs as they
/// are now. Gives 0, or SOAP_EOM when memory is short or WinHTTP cannot be opened. Registering again changes
/// nothing. Register it before the message log, which wraps the callbacks that it finds. A context that
/// carries the plugin cannot be copied.
int winhttp_plugin(struct soap* soap, struct soap_plugin* plugin, void* argument);

/// Stores the credentials with which to answer a 407. `schemes` is a mask of WINHTTP_AUTH_SCHEME_ flags, 0
/// allowing all. Gives 0, or SOAP_PLUGIN_ERROR, also left in the context, without the plugin or memory.
int winhttp_set_proxy_credentials(struct soap* soap, const char* user, const char* password,
                                  std::uint32_t schemes);

/// The same for a 401.
int winhttp_set_server_credentials(struct soap* soap, const char* user, const char* password,
                                   std::uint32_t schemes);
