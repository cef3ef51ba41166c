#include "web/qeldalvane/records/SignOn.h"

#include "QelUtils/files/Paths.h"
#include "QelUtils/system/Modules.h"
#include "QelUtils/version/QelVersionControl.h"

ns1__LocalisationType* Localisation2Soap(struct soap* soap, const dv_userdata_type& source) {
    auto* target = NewObject<ns1__LocalisationType>(soap);
    target->country_alpha3 = Utf8Text(source.country);
    target->language_alpha3 = Utf8Text(source.language);
    return target;
}

void FillClientIdentification(ns1__ClientIdentificationType* identification) {
    const HMODULE module = ModuleHandleByObject(nullptr, /*throwOnError=*/false);
    if (!module) {
        return;
    }
    const std::string path = ModuleName(module, /*throwOnError=*/false);
    const std::string version = QelVersionControl(module).GetFileVersion();
    identification->client_name = Utf8Text(qelutils::ExtractFileName(path, /*withExtension=*/true).c_str());
    identification->client_version = Utf8Text(version.c_str());
}

dv_version_datatype Soap2Version(CallerBlocks& blocks, const ns1__VersionResponseType& source) {
    return {
        .size = sizeof(dv_version_datatype),
        .database_version = SoapStr2CStr(blocks, source.database_version),
        .service_version = SoapStr2CStr(blocks, source.service_version),
        .server_datetime = Soap2Time(source.server_datetime),
    };
}
