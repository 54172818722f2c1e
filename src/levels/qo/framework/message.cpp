#include "levels/qo/framework/message.h"

namespace vantorels::levels::qo {

std::function<void(Play&)> remark(std::string clip, std::string flag) {
    return [clip = std::move(clip), flag = std::move(flag)](Play& play) {
        const stage::Clip message = play.clip()[clip];
        play.follow([&play, message, flag] { message.gotoAndStop(play.is(flag) ? "s3" : "s2"); });
        play.scope().onClick(message.find("btn"), [&play, flag] { play.set(flag); });
    };
}

}  // namespace vantorels::levels::qo
