// The new-release promotion of the start-up frames and the title. Each run shows one slot of the promotion movie,
// which is downloaded once and then kept until the host publishes another. Every failure is silent, and leaves the
// stand-by picture in its place.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "hub/services/outside_links.h"

namespace vantorels::hub {

class Promotion {
public:
    Promotion(const HubContext& hub, const OutsideLinks& links) : hub_(hub), links_(links) {}

    // Draws this run's slot, which is never the last run's, and asks the host for its description.
    void start();
    // Shows and wires the area, on any frame that has it.
    void showArea() const;

private:
    void CheckPromoNum();
    void PromoteGame();
    void PromoteXML_Complete(const std::string& xml);
    [[nodiscard]] bool ChangePromo() const;
    void load_Promotion();
    void Promo_SERVER_Complete(const std::string& bytes);
    void loadPromotion();
    void Promo_READ_Complete(movie::MoviePtr movie);
    void ReleasedGame() const;

    void takeSlot(int slot);
    bool cached() const;
    movie::MoviePtr verified(std::string_view bytes) const;

    const HubContext& hub_;
    const OutsideLinks& links_;
    int PromNum_ = 1;
    stage::Millis PromoFileTime_{};  // the movie's address is fixed as the promotion starts
    std::string PromoURL_;
    movie::MoviePtr movie_;
    bool cameTooLate_ = false;  // after the title: it is not shown in this run
    std::unique_ptr<platform::Web::Transfer> transfer_;
};

}  // namespace vantorels::hub
