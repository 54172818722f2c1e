// The states of the hub's loading panel, `mcLoadMC`.
#pragma once

#include "stage/scope.h"

namespace vantorels::casemenus {

class LoadingPanel {
public:
    LoadingPanel(stage::Stage& stage, stage::Clip mcLoadMC);

    // Both start afresh, with no trace of an earlier load.
    void showAnimation();
    void showDownload();

    // At 100 the panel goes.
    void showPercent(int percent);
    void showWeakSign();
    // Until `retry` or `home` has been clicked, which takes the message and the two buttons away again.
    void showFailure(stage::Script retry, stage::Script home);
    void hide();

private:
    void open();
    void setFailure(bool failed);

    stage::Clip clip_;
    stage::Scope buttons_;
};

}  // namespace vantorels::casemenus
