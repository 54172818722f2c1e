// The mail to the makers: a small form in the player's language, which the player completes in the mail composer.
#pragma once

#include <span>
#include <string>

#include "hub/hub_context.h"

namespace vantorels::hub {

class SupportMail {
public:
    explicit SupportMail(const HubContext& hub) : hub_(hub) {}

    // Writes the subject and the body in the current language. They stay so until the next call.
    void ContactDetails();
    // Opens the mail composer; the app itself sends nothing.
    void compose(std::span<const std::string> copies) const;

private:
    const HubContext& hub_;
    std::string subj_;
    std::string MySpecs_;  // the body
};

}  // namespace vantorels::hub
