// Included ahead of gSOAP's runtime when that is compiled. Its parser calls these two for every character
// and, with constant names, ten times for every attribute; inlining them takes about a third off a large
// answer.
#pragma once

#include <stdsoap2.h>

[[gnu::always_inline]] soap_wchar soap_get(struct soap*);
[[gnu::always_inline]] int soap_match_tag(struct soap*, const char*, const char*);
