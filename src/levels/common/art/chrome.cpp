#include "levels/common/art/chrome.h"

#include "art/sounds.h"
#include "levels/common/art/hud.h"
#include "levels/common/art/inventory_strip.h"
#include "levels/common/art/panels.h"
#include "levels/common/art/screens.h"
#include "levels/common/room.h"

namespace vantorels::levels {

using namespace art;

namespace {

// The title picks the tune, so that levels of the same number in different cases do not share one.
unsigned tuneOf(const LevelLook& look) {
    unsigned seed = look.number;
    for (const unsigned char letter : look.titleKey) seed = seed * 31 + letter;
    return seed;
}

void addSounds(movie::Movie& movie, const LevelLook& look) {
    const Sounds& names = look.options.sounds;
    const std::pair<std::string, sounds::SoundPtr> effects[] = {
        {names.click, sounds::click()},    {names.collect, sounds::collect()},   {names.move, sounds::whoosh()},
        {names.slide, sounds::slide()},    {names.cupboard, sounds::cupboard()}, {names.drawer, sounds::drawer()},
        {names.refused, sounds::refused()}};
    for (const auto& [name, sound] : effects)
        if (!name.empty()) movie.sounds[name] = sound;
    movie.sounds["music"] = sounds::music(tuneOf(look));
}

}  // namespace

void drawChrome(ClipArt& gameMc, movie::Movie& movie, const LevelLook& look, const LevelFrames& frames,
                std::string_view bylineKey, const ClipArt& ownControls) {
    gameMc.put(titleScreen(look, bylineKey)).on(frames.start);
    gameMc.put(instructionScreen(look)).on(frames.inst);
    gameMc.put(completionScreen(look)).on(frames.cong);

    const auto inPlay = [&](const Figure& figure, std::string name = {}) {
        return gameMc.put(figure, std::move(name)).during(frames.firstPlay, frames.lastPlay);
    };
    // A strip along the foot frames the scenes at its sides too, behind the buttons that lie over their top.
    const bool framing = look.options.strip == StripLayout::Row;
    if (framing) inPlay(inventoryStrip(look.items, look.options.strip));
    inPlay(sharedControls(look.options));
    inPlay(ownControls);
    if (!framing) inPlay(inventoryStrip(look.items, look.options.strip));
    inPlay(flownItems(look.items, look.options.strip), look.options.flyClip).hidden().untouchable();
    ClipArt ring;
    ring.put(tapRing());
    inPlay(ring, std::string(tapRingName)).hidden().untouchable();
    ClipArt sign;
    sign.put(endingSign(), std::string(endingSignLampsName));
    sign.put(endingSignMiddle());
    inPlay(sign, std::string(endingSignName)).hidden().untouchable();
    ClipArt done;
    done.put(doneSign());
    inPlay(done, std::string(doneSignName)).hidden().untouchable();
    ClipArt refused;
    refused.put(refusedSign());
    inPlay(refused, std::string(refusedSignName)).hidden().untouchable();
    ClipArt first;
    first.put(firstSign());
    inPlay(first, std::string(firstSignName)).hidden().untouchable();
    inPlay(firstWhat(look.items, look.ways), std::string(firstWhatName)).hidden().untouchable();
    inPlay(firstPress(), std::string(firstPressName)).hidden().untouchable();
    inPlay(hintBox(look.hints, look.hintSteps, look.hintWays, look.rooms), "mcHintContainer").hidden();
    inPlay(soundPanel(), "_soundmc").hidden();
    inPlay(pausePanel(), "pauseMc");

    movie.library["fgameIndicationUI"] = savedGameDialog().timeline();
    movie.library["fgameCong"] = completionPanel().timeline();
    addSounds(movie, look);
}

}  // namespace vantorels::levels
