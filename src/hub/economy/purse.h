// The coin total: paying into it, saving it and showing it.
#pragma once

#include "hub/case_selection.h"

namespace vantorels::hub {

class Purse {
public:
    Purse(const HubContext& hub, const CaseSelection& cases) : hub_(hub), cases_(cases) {}

    // Mark the reward as claimed in the record first: the mark and the coins then reach the file in one write, and
    // no kill can part them.
    void pay(int coins) const;

    // Writes the record and every coin text that is on the stage.
    void updateCoins() const;
    // The same, and the open level list counts its finished levels again.
    void checkYouHaveEnoughCoins() const;

private:
    const HubContext& hub_;
    const CaseSelection& cases_;
};

}  // namespace vantorels::hub
