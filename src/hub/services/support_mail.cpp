#include "hub/services/support_mail.h"

#include "hub/services/mail_texts.h"
#include "hub/version.h"
#include "platform/url.h"

namespace vantorels::hub {
namespace {

using platform::percentEncoded;

std::string joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces) text += piece;
    return text;
}

}  // namespace

void SupportMail::ContactDetails() {
    const MailTexts* texts = findMailTexts(hub_.record.languge());
    if (!texts) return;
    const std::string GameName = hub_.services.settings.productTitle(texts->language);
    subj_ = texts->subject;
    MySpecs_ = joined({texts->os, "\n", texts->manufacturer, "\n", texts->model, "\n\n"});
    MySpecs_ += joined({texts->greeting, "\n\n"});
    MySpecs_ += joined({texts->game, GameName, "\n", texts->version, hub_.services.package.version(), bit, "\n\n"});
    MySpecs_ += joined({texts->issue, "\n", texts->level, "\n", texts->comment});
}

void SupportMail::compose(std::span<const std::string> copies) const {
    std::string cc;
    for (const std::string& address : copies) cc += (cc.empty() ? "" : ",") + percentEncoded(address, "@");
    hub_.services.device.openOutside(
        joined({"mailto:", percentEncoded(hub_.services.settings.supportRecipient, "@"), "?cc=", cc,
                "&subject=", percentEncoded(subj_), "&body=", percentEncoded(MySpecs_)}));
}

}  // namespace vantorels::hub
