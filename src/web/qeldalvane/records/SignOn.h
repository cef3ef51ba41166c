#pragma once

// Converters for signing on.

#include <qeldalvane.h>

#include "web/qeldalvane/records/Fields.h"

ns1__LocalisationType* Localisation2Soap(struct soap* soap, const dv_userdata_type& source);

/// Names this library: by its file name, whatever that is, and the version text of its resource. What cannot
/// be found out stays empty.
void FillClientIdentification(ns1__ClientIdentificationType* identification);

dv_version_datatype Soap2Version(CallerBlocks& blocks, const ns1__VersionResponseType& source);
