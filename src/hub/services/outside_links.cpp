#include "hub/services/outside_links.h"

#include "platform/url.h"

namespace vantorels::hub {

const std::string& OutsideLinks::pageOf(OtherApp app) const {
    return settings().otherAppPages.at(static_cast<std::size_t>(app));
}

void OutsideLinks::open(const std::string& page) const {
    hub_.services.device.openOutside(page);
}

void OutsideLinks::offer(std::string page) const {
    dialog_.promoyesfun(ConfirmDialog::Question::OutsideLink, [this, page = std::move(page)] { open(page); });
}

void OutsideLinks::openStorePage() const {
    open(settings().storePage);
}

void OutsideLinks::Ratingfun1() const {
    events_.logRatingEvent();
    openStorePage();
}

void OutsideLinks::gameURL() const {
    open(settings().webGamePage);
}

void OutsideLinks::makersHomePage() const {
    open(settings().homePage);
}

void OutsideLinks::postFun() const {
    open(settings().sharerPage + "?u=" + platform::percentEncoded(settings().storePage));
}

}  // namespace vantorels::hub
