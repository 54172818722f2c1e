// The yes/no question that is asked before the player is sent to a page outside the app.
#pragma once

#include "hub/hub_context.h"

namespace vantorels::hub {

class ConfirmDialog {
public:
    // The frames of the clip `promoyes`.
    enum class Question { OutsideLink = 1, Walkthrough };

    explicit ConfirmDialog(const HubContext& hub) : hub_(hub) {}

    // Either answer hides the dialog; after yes, `yes` runs. A question that is still open is replaced.
    void promoyesfun(Question question, stage::Script yes) const;

private:
    const HubContext& hub_;
};

}  // namespace vantorels::hub
