// Writes the fuzzer's first inputs into the folder that it is given: a full answer of every operation, made
// from the schema, and one of each form that our own writer never produces.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "Input.h"
#include "service/Peer.h"
#include "service/Samples.h"

using namespace service_test;

namespace {

/// Answers of FuelTypeHelper.
std::vector<std::string> UnusualAnswers() {
    const std::string plain = Response("<return errorcode='0'/>");
    return {
        Http(plain),
        Http(Compress(plain), "200 OK", "Content-Encoding: gzip\r\n"),
        Http(Compress(plain, Compression::kDeflate), "200 OK", "Content-Encoding: deflate\r\n"),
        Http("<html/>", "404 Not Found"),
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\n<a/>\r\n0\r\n\r\n",
        Envelope("<r href='#r'/><x id='r'><return href='#a'/></x><x id='a' errorcode='0'><fueltypes "
                 "href='#l'/></x>"
                 "<x id='l'><i id='b' value='&#x219;'/><i href='#b'/><i href='#c'/></x><x id='c' value=''/>"),
        Response(
            "<return errorcode='0'><fueltypes SOAP-ENC:arrayType='ns1:StringType[2,3]' SOAP-ENC:offset='[1]'>"
            "<i SOAP-ENC:position='[3]' value='a'/><i xsi:nil='true'/></fueltypes></return>",
            "<x xsi:type='xsd:dateTime' id='t'>2020-01-01T00:00:00.5+02:00</x><xsd:QName>env:a</xsd:QName>"
            "<xsd:string href='#s'/><x id='s'><![CDATA[a]]><!-- b --></x>"),
        Envelope("<r/>",
                 "<a env:mustUnderstand='1' env:actor='b'><c/></a><ns1:StringType id='s' value='a'/>"),
        Envelope("<env:Fault><faultcode>env:Server</faultcode><faultstring>a</faultstring>"
                 "<detail><ns1:StringType value='a'/><b c='d'>e</b></detail></env:Fault>"),
        "<e:Envelope xmlns:e='http://www.w3.org/2003/05/soap-envelope'><e:Body><e:Fault><e:Code>"
        "<e:Value>e:Sender</e:Value><e:Subcode/></e:Code><e:Reason><e:Text>a</e:Text></e:Reason>"
        "<e:Detail>b</e:Detail></e:Fault></e:Body></e:Envelope>",
    };
}

}  // namespace

// An exception from the file system or a stream is not caught here, so a failed write ends the
// program instead of giving the result 0.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: write_seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // Runs on across the operations, so that no two files of a run share a name and overwrite each
    // other.
    int count = 0;
    for (std::size_t operation = 0; operation < Responses().size(); ++operation) {
        const service::Type& type = *Responses()[operation];
        auto answers =
            type.id == SOAP_TYPE_ns2__FuelTypeHelperResponse ? UnusualAnswers() : std::vector<std::string>();
        Peer peer;
        // The sample joins the list last, so an operation without unusual answers still gets one
        // file.
        answers.push_back(Envelope(peer.Written(type, NewSample(&peer, type))));
        for (const std::string& answer : answers) {
            std::ofstream file(folder / ("seed-" + std::to_string(++count)), std::ios::binary);
            // Set after the opening, this also throws at once if the file could not be opened.
            file.exceptions(std::ios::failbit | std::ios::badbit);
            // The fuzzer's two prefix bytes come first: operation 3 gives the bytes 3 and 0, then
            // the answer. The cast writes the index as one byte rather than as digits, which can
            // tell 256 operations apart. Flags of 0 mean strict mode and no further compression,
            // so the gzip and deflate answers are not packed twice. The flush makes a late write
            // error throw here, since the stream's destructor would swallow it.
            file << static_cast<char>(operation) << '\0' << answer << std::flush;
        }
    }
}
