#include "hub/economy/daily_gift.h"

#include <algorithm>

#include "stage/reading_order.h"

namespace vantorels::hub {
namespace {

using stage::Clip;

constexpr int lidOffFrame = 26;
constexpr stage::Millis lingering{320};  // of the box, once it has paid

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string withColon(int number) {
    return twoDigits(number) + (number == 0 ? "" : " :");
}

void showTime(const Clip& GiftTimer, int seconds) {
    GiftTimer["Ttxt1"].setText(withColon(seconds / 3600));
    GiftTimer["Ttxt2"].setText(withColon(seconds % 3600 / 60));
    GiftTimer["Ttxt3"].setText(twoDigits(seconds % 60));
}

// Each day's frames: claimed, today's, still to come. The days run in the language's reading order; the cards are
// drawn from left to right, each in a group that fades in on its own, so a card that changes places keeps its turn.
void showWeek(const Clip& box, int today, std::string_view languge) {
    std::vector<Clip> week;
    for (int day = 1; day <= std::ssize(BonusRewards); ++day) {
        const Clip card = week.emplace_back(box["day" + std::to_string(day)]);
        card.gotoAndStop(2 + std::clamp(day - today, -1, 1));
        card["txt"].setText(std::to_string(BonusRewards.at(day - 1)));
    }
    stage::readInOrder(week, languge);
}

}  // namespace

DailyGift::DailyGift(const HubContext& hub, const CaseSelection& cases, const Purse& purse, RewardedVideos& videos,
                     const EventLog& events)
    : hub_(hub),
      cases_(cases),
      purse_(purse),
      videos_(videos),
      events_(events),
      schedule_(hub, {.ticked = [this] { showSchedule(); }, .becameReady = [this] { becameReady(); }}),
      opening_(hub.stage) {}

void DailyGift::InitDailyBonus() {
    box().setScript(lidOffFrame, [this] { Playsound("clapping"); });
    box().setScript(box().frameCount(), [this] { FinboxFun(); });
    hub_.clip["bonus"].onClick([this] {
        Playsound("click");
        askFor(hub_.clip["mcGiftNotFound"]);
    });
    CheckGiftAvailability();
}

void DailyGift::CheckGiftAvailability() {
    hub_.clip["bonus"].setVisible(!ready());
    ready() ? openGift() : schedule_.Gifttimer();
    showSchedule();
}

void DailyGift::askFor(const Clip& mcGiftNotFound) {
    if (ready()) return openGift();
    mcGiftNotFound["btnClose"].onClick([mcGiftNotFound] { mcGiftNotFound.hide(); });
    mcGiftNotFound.show();
}

void DailyGift::openGift() {
    opening_.cancel();
    hub_.clip["mcGiftNotFound"].hide();
    hub_.clip["mcEarnCoins.mcGiftNotFound"].hide();

    box().show();
    box().gotoAndPlay(2);
    for (const char* text : {"r1", "r2"}) box()[text].setText(std::to_string(schedule_.RandomBonus()));
    box()["txtCoins"].setText(std::to_string(hub_.record.totalCoins()));
    showWeek(box(), schedule_.day(), hub_.record.languge());
    videos_.showAvailability(box()["watchAD"]);
}

void DailyGift::showSchedule() const {
    if (hub_.frame() != Frame::Levels) return;
    for (const char* text : {"Nxt_Reward_txt", "mcEarnCoins.mcGiftBox.Nxt_Reward_txt1"})
        hub_.clip[text].setText(std::to_string(schedule_.RandomBonus()));
    for (const char* timer : {"GiftTimer", "mcEarnCoins.GiftTimer"}) {
        hub_.clip[timer].setVisible(!ready());
        // The odd second that passes before the first tick is not shown.
        showTime(hub_.clip[timer], std::min(schedule_.secondsLeft(), GiftSchedule::GTotalWaitingT - 1));
    }
}

void DailyGift::becameReady() {
    if (hub_.frame() != Frame::Levels) return;
    showSchedule();
    if (playerIsIdle() || hub_.clip["mcEarnCoins"].visible()) openGift();
}

// No case is open, or only a level list from which nothing has been played yet.
bool DailyGift::playerIsIdle() const {
    using Screen = casemenus::CaseMenu::Screen;
    return std::ranges::all_of(cases_.menus(), [this](const auto& menu) {
        return menu->screen() == Screen::Idle || (menu->screen() == Screen::List && !cases_.hasStartedLevel());
    });
}

void DailyGift::FinboxFun() {
    box().stop();
    opening_.onClick(box()["clm"], [this] { ClaimYourGift(); });
    opening_.onClick(box()["watchAD"], [this] { videos_.displayIncentivizedAd(box()["pros"]); });
}

void DailyGift::ClaimYourGift() {
    opening_.cancel();
    const Clip coin = box()["coin"];
    coin.setScript(coin.frameCount(), [this, coin] {
        coin.stop();
        Playsound("finish");
        AddBonusCoins();
        opening_.after(lingering, [this] {
            box().hide();
            box().gotoAndStop(1);
        });
    });
    coin.gotoAndPlay(2);
}

void DailyGift::AddBonusCoins() {
    purse_.pay(schedule_.claim());
    hub_.clip["bonus"].show();
    showSchedule();
    events_.logLevelBonusEvent();
}

void DailyGift::Playsound(std::string_view name) const {
    hub_.services.audio.play(hub_.mainMovie->sounds.at(std::string(name) + "_51"), 1, platform::Audio::Repeat::Once);
}

}  // namespace vantorels::hub
