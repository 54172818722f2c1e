#include "hub/start_up_chain.h"

#include <array>

namespace vantorels::hub {
namespace {

using namespace std::chrono_literals;

struct Step {
    Frame frame;
    stage::Millis stay;
};

constexpr std::array<Step, 7> steps{{
    {Frame::Declaration, 2000ms},
    {Frame::Purchase, 1200ms},
    {Frame::Ganalytics, 5000ms},
    {Frame::Admob, 2000ms},
    {Frame::Promote, 1200ms},
    {Frame::Coremob, 600ms},
    {Frame::Preloader, 500ms},
}};

}  // namespace

void StartUpChain::start() {
    const stage::Clip logo = hub_.clip["KWB"];
    logo.setScript(logo.frameCount(), [this] { enter(0); });
    logo.gotoAndPlay(2);
}

void StartUpChain::enter(std::size_t step) {
    if (step == steps.size()) return hub_.goTo(hub_.record.get(keys::LangEnter) ? Frame::Title : Frame::LanguagePanel);
    delays_.after(steps[step].stay, [this, step] { enter(step + 1); });
    hub_.goTo(steps[step].frame);
}

}  // namespace vantorels::hub
