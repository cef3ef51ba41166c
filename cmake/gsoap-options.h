// Included ahead of gSOAP's runtime when that is compiled, for what its own settings cannot say.
#pragma once

#define SOAP_BLKLEN 4096
#include <stdsoap2.h>

// Have the parser gather long texts in blocks. Its default way, one growing buffer, garbles an attribute in
// which a character reference such as "&#x219;" straddles the buffer's end.
#undef WITH_FAST
// The conversion to wide strings, which nothing here calls, refers to that buffer even so.
#define soap_append_lab(context, bytes, count) ((context)->error = SOAP_EOM)

#ifdef NDEBUG
// The parser calls these two for every character and, with constant names, ten times for every attribute;
// inlining them takes about a third off a large answer.
[[gnu::always_inline]] soap_wchar soap_get(struct soap*);
[[gnu::always_inline]] int soap_match_tag(struct soap*, const char*, const char*);
#endif
