#pragma once

#include <random>
#include <string>

#include "plugins/MessageLog.h"
#include "plugins/WinHttpTransport.h"
#include "service/Service.h"

/// A proxy with the one call that the plugins' tests make.
struct Client : qelvanedalwsdlBindingProxy {
    explicit Client(soap_mode out = service::kOutputMode)
        : qelvanedalwsdlBindingProxy(service::kInputMode, out) {}

    int UseWinHttp() { return soap_register_plugin_arg(this, winhttp_plugin, nullptr); }
    int UseLog() { return soap_register_plugin_arg(this, errlog_plugin, nullptr); }

    /// Sends `text` and gives the runtime's error number.
    int Call(const std::string& url, const std::string& text = "hello") {
        soap_endpoint = url.c_str();
        return ChangeServicePassword(nullptr, text, response);
    }

    ns2__ChangeServicePasswordResponse response;
};

/// The answer to Client::Call, with `text` as its `error`.
inline std::string Answer(const std::string& text = "fine", const std::string& errorCode = "0") {
    return R"(<e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/"><e:Body><r><return errorcode=")" +
           errorCode + R"(" error=")" + text + R"("/></r></e:Body></e:Envelope>)";
}

/// Letters that compress badly, so that a message spans several of the runtime's blocks in any form.
inline std::string Noise(std::size_t size = 300'000) {
    std::string text(size, ' ');
    std::minstd_rand random;
    for (char& letter : text) {
        letter = static_cast<char>('a' + random() % 26);
    }
    return text;
}
