#include "hub/services/confirm_dialog.h"

#include "hub/languages.h"

namespace vantorels::hub {

void ConfirmDialog::promoyesfun(Question question, stage::Script yes) const {
    const stage::Clip promoyes = hub_.clip["promoyes"];
    promoyes.gotoAndStop(static_cast<int>(question));
    showLanguage(promoyes, hub_.record.languge());
    promoyes.show();
    promoyes["no"].onClick([promoyes] { promoyes.hide(); });
    promoyes["yes"].onClick([promoyes, yes = std::move(yes)] {
        promoyes.hide();
        yes();
    });
}

}  // namespace vantorels::hub
