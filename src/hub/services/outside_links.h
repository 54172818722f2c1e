// The pages outside the app that the hub leads to.
#pragma once

#include <string>

#include "hub/services/confirm_dialog.h"
#include "hub/services/event_log.h"

namespace vantorels::hub {

// The maker's other apps, in the order of Settings::otherAppPages.
enum class OtherApp { A, B, C, D, E, F, G, H, I, J, K };

class OutsideLinks {
public:
    OutsideLinks(const HubContext& hub, const ConfirmDialog& dialog, const EventLog& events)
        : hub_(hub), dialog_(dialog), events_(events) {}

    const std::string& pageOf(OtherApp app) const;

    void open(const std::string& page) const;
    // Opens the page if the player says yes in the confirm dialog.
    void offer(std::string page) const;

    // These open their page at once.
    void openStorePage() const;
    void Ratingfun1() const;      // the store page too, but logged as a rating
    void gameURL() const;         // the maker's games on the web
    void makersHomePage() const;  // the maker's own home page
    void postFun() const;         // shares the store page

private:
    const platform::Settings& settings() const { return hub_.services.settings; }

    const HubContext& hub_;
    const ConfirmDialog& dialog_;
    const EventLog& events_;
};

}  // namespace vantorels::hub
