#include "QelUtils/errors/QelExcept.h"

#include "QelUtils/errors/Placeholders.h"
#include "QelUtils/errors/SystemTexts.h"
#include "QelUtils/text/Format.h"

using namespace qelutils;

const char* QelExceptBaseArg::GetText(const char* language) const {
    const char* text = BuildText(language ? language : "");
    // A placeholder that the text for a missing text left unfilled is not one for this error's arguments.
    builtText = messageFilled ? AppendArguments(text, args) : Substitute(text);
    return builtText.c_str();
}

std::string QelExceptBaseArg::Substitute(std::string text) const {
    return args.empty() ? text : SubstituteArguments(text, args);
}

const char* QelExceptSys::BuildText(const std::string& language) const {
    if (!message.empty()) {
        return message.c_str();
    }
    const auto error = static_cast<std::uint32_t>(GetErrorCode());
    SystemMessage found = FindSystemMessage(error, language);
    if (found.text.empty() && found.lookupError != error) {
        // The system has no message for this code, but it can say why not, in a language of its choice.
        found = AskSystemMessage(found.lookupError, LANG_NEUTRAL);
        *GetArgs() << Format("Original error code: %d", GetErrorCode());
    }
    if (found.text.empty()) {
        found.text = NoSystemMessageText(error, found.lookupError);
        if (found.lookupError != error) {
            GetArgs()->clear();
        }
    }
    message = found.text;
    return message.c_str();
}
