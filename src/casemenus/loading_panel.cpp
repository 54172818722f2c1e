#include "casemenus/loading_panel.h"

#include <algorithm>

namespace vantorels::casemenus {

LoadingPanel::LoadingPanel(stage::Stage& stage, stage::Clip mcLoadMC) : clip_(std::move(mcLoadMC)), buttons_(stage) {}

void LoadingPanel::showAnimation() {
    open();
    clip_["LoaderBar"].hide();
    clip_["txtInfo"].hide();
    clip_["LoaderBar1"].show();
    clip_["LoaderBar1"].gotoAndPlay(2);
}

void LoadingPanel::showDownload() {
    open();
    clip_["LoaderBar"].show();
    clip_["txtInfo"].show();
    clip_["LoaderBar1"].hide();
    showPercent(0);
}

void LoadingPanel::showPercent(int percent) {
    clip_["txtInfo"].setText(std::to_string(percent) + "%");
    clip_["LoaderBar"].gotoAndStop(std::max(percent, 1));
    if (percent == 100) hide();
}

// Here and after a failure the panel may have gone already: a rounded 100% is not the end of a load.
void LoadingPanel::showWeakSign() {
    clip_.show();
    clip_["weak"].show();
}

void LoadingPanel::showFailure(stage::Script retry, stage::Script home) {
    clip_.show();
    clip_["txtInfo2"].hide();
    setFailure(true);
    const auto answering = [this](stage::Script answer) {
        return [this, answer = std::move(answer)] {
            setFailure(false);
            answer();
        };
    };
    buttons_.onClick(clip_["refresBtn"], answering(std::move(retry)));
    buttons_.onClick(clip_["home_btn2"], answering(std::move(home)));
}

void LoadingPanel::hide() {
    clip_["weak"].hide();
    clip_.hide();
}

void LoadingPanel::open() {
    clip_.show();
    clip_["txtInfo2"].show();
    clip_["weak"].hide();
    setFailure(false);
}

void LoadingPanel::setFailure(bool failed) {
    buttons_.cancel();
    for (const char* name : {"txtInfo1", "refresBtn", "home_btn2"}) clip_[name].setVisible(failed);
}

}  // namespace vantorels::casemenus
