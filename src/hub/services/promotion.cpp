#include "hub/services/promotion.h"

#include <filesystem>

#include "hub/decimal.h"
#include "hub/languages.h"
#include "hub/services/descriptions.h"
#include "hub/services/promotion_host.h"
#include "movie/movie_file.h"
#include "platform/url.h"

namespace vantorels::hub {
namespace {

// The name of the cached file, and the one that the movie is signed under.
constexpr std::string_view movieName = promotionMoviePath.substr(promotionMoviePath.rfind('/') + 1);
constexpr OtherApp fallbackApp = OtherApp::F;

int slotBeside(int slot) {
    return slot == 1 ? 2 : slot - 1;
}

}  // namespace

void Promotion::start() {
    PromoFileTime_ = hub_.stage.now();
    CheckPromoNum();
    PromoteGame();
}

void Promotion::showArea() const {
    for (const char* part : {"OuterFrame", "newReleaseButton", "OutMc", "NewDummy"}) hub_.clip[part].show();
    const stage::Clip button = hub_.clip["newReleaseButton"];
    showLanguage(button, hub_.record.languge());
    button.onClick([this] { ReleasedGame(); });
    if (!movie_ || cameTooLate_) return;

    // The holder is built afresh whenever the hub comes back to the title.
    const stage::Clip holder = hub_.clip["OutMc"];
    if (!holder.find("promotion")) holder.add(movie_->root, "promotion");
    const stage::Clip newRelease = holder.find("promotion.newRelease");
    newRelease.gotoAndStop(PromNum_);
    showLanguage(newRelease, hub_.record.languge());
    newRelease.onClick([this] { ReleasedGame(); });
    hub_.clip["NewDummy"].setVisible(!newRelease);
}

void Promotion::CheckPromoNum() {
    const auto draw = [this] { return 1 + static_cast<int>(hub_.services.device.random() * promotionSlots); };
    const int last = hub_.record.get(keys::LastClickProm);
    int slot = draw();
    if (slot == last) slot = draw();
    takeSlot(slot == last ? slotBeside(slot) : slot);
}

void Promotion::PromoteGame() {
    transfer_ = fetchFromPromotionHost(hub_, newReleasePath, mostDescriptionBytes,
                                       [this](const std::string& xml) { PromoteXML_Complete(xml); });
}

void Promotion::PromoteXML_Complete(const std::string& xml) {
    const std::optional<NewReleases> releases = readNewReleases(xml);
    if (!releases) return;

    const auto promotesThisApp = [&] { return releases->slot(PromNum_).appId == hub_.services.package.appId(); };
    if (promotesThisApp()) takeSlot(slotBeside(PromNum_));
    if (promotesThisApp()) return;
    PromoURL_ = releases->slot(PromNum_).link;

    // An id that is no number is not kept: no later id would count as higher than it.
    if (const std::optional<double> published = decimal(releases->changeId)) {
        const std::optional<double> kept = decimal(hub_.record.get(keys::CurChange));
        if (kept && *kept < *published && !ChangePromo()) return;
        hub_.record.set(keys::CurChange, releases->changeId);
    }
    hub_.record.storeData1();
    load_Promotion();
}

// False if the outdated movie is still there.
bool Promotion::ChangePromo() const {
    if (!cached()) return true;
    hub_.services.saves.remove(movieName);
    if (cached()) return false;
    hub_.record.set(keys::BlockPromotion, false);
    hub_.record.set(keys::PromoCount, 1);
    return true;
}

void Promotion::load_Promotion() {
    if (cached()) return loadPromotion();
    transfer_ = fetchFromPromotionHost(
        hub_, promotionMoviePath, movie::mostMovieBytes,
        [this](const std::string& bytes) { Promo_SERVER_Complete(bytes); }, PromoFileTime_);
}

void Promotion::Promo_SERVER_Complete(const std::string& bytes) {
    movie::MoviePtr movie = verified(bytes);
    if (!movie) return;
    hub_.services.saves.writeBytes(movieName, bytes);
    Promo_READ_Complete(std::move(movie));
}

void Promotion::loadPromotion() {
    movie::MoviePtr movie = verified(hub_.services.saves.readBytes(movieName, movie::mostMovieBytes).value_or(""));
    if (!movie) return hub_.services.saves.remove(movieName);  // so that the next start downloads it again
    Promo_READ_Complete(std::move(movie));
}

void Promotion::Promo_READ_Complete(movie::MoviePtr movie) {
    movie_ = std::move(movie);
    cameTooLate_ = hub_.frame() > Frame::Title;
    if (hub_.frame() >= Frame::Ganalytics && !cameTooLate_) showArea();
}

// The description is not signed, so its link is not trusted to open anything but a web page.
void Promotion::ReleasedGame() const {
    links_.offer(movie_ && platform::isWebAddress(PromoURL_) ? PromoURL_ : links_.pageOf(fallbackApp));
}

void Promotion::takeSlot(int slot) {
    PromNum_ = slot;
    hub_.record.set(keys::LastClickProm, slot);
}

bool Promotion::cached() const {
    std::error_code ignored;
    return std::filesystem::exists(hub_.services.saves.path() / movieName, ignored);
}

movie::MoviePtr Promotion::verified(std::string_view bytes) const {
    return movie::readMovie(bytes, movieName, hub_.services.package.publicKey());
}

}  // namespace vantorels::hub
