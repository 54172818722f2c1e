// The panel of the ways to reach the makers, which opens over the case selection.
#pragma once

#include "hub/services/outside_links.h"
#include "hub/services/support_mail.h"

namespace vantorels::hub {

// Wires the panel `contactPanel` and its button `contactBtn`. Everything on it opens at once, without a question.
void wireContactPanel(const HubContext& hub, const OutsideLinks& links, const SupportMail& mail);

}  // namespace vantorels::hub
