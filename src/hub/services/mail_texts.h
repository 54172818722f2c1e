// The words of the support mail in each of the 21 languages.
#pragma once

#include <string_view>

namespace vantorels::hub {

// After the subject come the lines of the body, in their order. All but the greeting are labels.
struct MailTexts {
    std::string_view language;
    std::string_view subject;
    std::string_view os;
    std::string_view manufacturer;
    std::string_view model;
    std::string_view greeting;
    std::string_view game;
    std::string_view version;
    std::string_view issue;
    std::string_view level;
    std::string_view comment;
};

// Null for an unknown language code.
const MailTexts* findMailTexts(std::string_view language);

}  // namespace vantorels::hub
