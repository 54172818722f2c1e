// How to play, shown as a whole small case: read the note, open the safe, take its key and unlock the door.
#include <array>

#include "art/hub/economy/economy.h"
#include "art/hub/economy/hand.h"
#include "art/hub/economy/treasure.h"
#include "art/items.h"
#include "art/places/places.h"
#include "art/props/props.h"
#include "art/texts.h"
#include "art/ui.h"

namespace vantorels::art::hub {
namespace {

constexpr int frames = 689;
constexpr int fadeFrames = 7;
constexpr int swingFrames = 18;
constexpr std::array answer{2, 1, 3};

// In the room
constexpr Point notePlace{178, 164};
constexpr Point safePlace{352, 160};
constexpr Point doorPlace{536, 218};

// In a close-up
constexpr Point middle{359, 240};
constexpr Point downButton{359, 446};
constexpr Point hintButton{676, 92};
constexpr Point keyhole{52, 26};  // on the door

constexpr Rect sideBar{viewRect.right(), 0, stageWidth - viewRect.right(), stageHeight};
constexpr Point firstSlot = sideBar.cell(0, 1, 6).centre();

Point dialPlace(int dial) {
    return {(dial - 1) * 78.0, 0};
}

Picture dial(int digit) {
    constexpr Rect face = around({}, 64, 84);
    return Picture().roller(box(face, 6), paper).text(std::to_string(digit), face, {.size = 52, .color = ink});
}

Picture dials(const std::array<int, 3>& digits) {
    constexpr Rect bezel = around({}, 252, 110);
    Picture lock;
    lock.plate(bezel, brass, 12).fill(box(bezel.inset(7), 7), ink);
    for (int index = 0; index < 3; ++index) lock.add(dial(digits[index]), dialPlace(index));
    return lock;
}

// What is fitted on a prop's face moves with its leaf.
Prop fitted(Prop prop, const Picture& fitting) {
    prop.leaves.front().picture.add(fitting);
    return prop;
}

Prop safe(const std::array<int, 3>& digits) {
    return fitted(wallSafe(), dials(digits));
}

Prop lockedDoor() {
    return fitted(door(), Picture().add(Picture()
                                            .plate(around({}, 54, 84), gold, 12)
                                            .fill(circle({0, -10}, 10), ink)
                                            .fill(polygon({{0, -14}, {10, 24}, {-10, 24}}), ink),
                                        keyhole));
}

Picture clue() {
    Picture digits;
    for (int index = 0; index < 3; ++index)
        digits.text(std::to_string(answer[index]), around(dialPlace(index), 78, 120),
                    {.size = 84, .color = rgb(0x24406A)});
    return note().showing(digits).opened().closed();
}

Picture room(const Place& place, const Prop& safeAsItIs) {
    return Picture(place.backdrop)
        .add(clue(), notePlace, 0.2, -4)
        .ball(notePlace + Point{-2, -24}, 3.5, ruby, 1)
        .add(safeAsItIs.closed(), safePlace, 0.27)
        .add(lockedDoor().closed(), {doorPlace.x, doorPlace.y, 0.46, 0.68})
        .add(desk().picture, Point{270, 362})
        .add(tableLamp(), Point{258, 258})
        .add(books(), Point{334, 258})
        .add(pottedPlant(), Point{112, 372})
        .add(place.light);
}

Picture closeUp(const Picture& background) {
    return Picture(background).add(ui::roundButton(ui::Sign::Down, 46), downButton);
}

Picture inventory() {
    Picture bar;
    bar.fill(box(sideBar), rgb(0x120D0B)).fill(box({sideBar.x, 0, 2, stageHeight}), brass.base);
    for (int slot = 0; slot < 6; ++slot) {
        const Rect pocket = sideBar.cell(slot, 1, 6).inset(8, 5);
        bar.fill(box(pocket, 8), radial(pocket.centre(), 45, rgb(0x4C3F33), rgb(0x261E19)))
            .stroke(box(pocket, 8), rgb(0x62503A), 1.2);
    }
    return bar;
}

// The prop in the middle of its close-up; its leaf swings open from frame `opens`.
ClipArt opening(const Prop& prop, const Picture& background, int opens) {
    const Leaf& leaf = prop.leaves.front();
    const Pose shut = posed(middle + leaf.hinge);
    Pose open = leaf.open;
    open.x += shut.x;
    open.y += shut.y;
    const auto hinged = [&](const Picture& side) { return Picture().add(side, -leaf.hinge); };

    ClipArt clip(frames);
    clip.put(closeUp(background).add(prop.body, middle).add(prop.contents, middle));
    const int edgeOn = open.scaleX < 0 ? opens + static_cast<int>(swingFrames / (1 - open.scaleX)) : frames;
    clip.put(hinged(leaf.picture)).until(edgeOn).at(shut).move(opens, opens + swingFrames, open, Ease::Linear);
    clip.put(hinged(leaf.reverse)).from(edgeOn + 1).at(shut).move(opens, opens + swingFrames, open, Ease::Linear);
    clip.put(prop.front).at(middle);
    return clip;
}

// The scenes are played in order: each lets the hand act, and then draws what it acted on.
class Demonstration {
public:
    ClipArt film() {
        readTheNote();
        openTheSafe();
        unlockTheDoor();

        film_.put(inventory()).from(2);
        putKey();
        putCaptions();
        hand_.putOn(film_);
        return film_;
    }

private:
    struct Caption {
        std::string_view key;
        int first;
    };

    // When the key does what.
    struct KeyCues {
        int found = 0;
        int taken = 0;
        int dragged = 0;
        int dropped = 0;
    };

    int now() const { return hand_.now(); }
    void say(std::string_view key) { captions_.push_back({key, now()}); }

    // The screen fades in at `first`, and stays until the next one has covered it.
    void show(const Figure& screen, int first) {
        film_.put(screen).during(first, now() + fadeFrames).fadeIn(first, first + fadeFrames).synced();
    }

    // From the room, as it is now, into the close-up of what lies there.
    void visit(const Picture& scene, Point thing) {
        const int first = now();
        hand_.wait(12);
        hand_.moveTo(thing, 26);
        hand_.tap();
        show(scene, first);
    }

    void goBack() {
        hand_.moveTo(downButton, 16);
        hand_.tap();
    }

    void readTheNote() {
        say("howto_look");
        visit(lockedRoom_, notePlace);
        const int first = now();
        hand_.moveTo({120, 330});
        hand_.wait(28);
        goBack();
        show(closeUp(place_.wall).add(clue(), middle), first);
    }

    void openTheSafe() {
        visit(lockedRoom_, safePlace);
        const int first = now();

        say("howto_hint");
        hand_.moveTo(hintButton, 24);
        hand_.tap();
        const int hinted = now();
        hand_.wait(46);

        say("help_lock");
        std::vector<std::pair<int, std::array<int, 3>>> settings{{first, {}}};
        for (int index = 0; index < 3; ++index) {
            hand_.moveTo(middle + dialPlace(index) + Point{12, 24}, index == 0 ? 20 : 10);
            for (int turn = 0; turn < answer[index]; ++turn) {
                hand_.press();
                settings.emplace_back(now(), settings.back().second);
                ++settings.back().second[index];
                hand_.lift();
                hand_.wait(4);
            }
        }
        key_.found = now() + 4;
        hand_.moveTo({580, 340}, 4 + swingFrames);

        say("howto_collect");
        hand_.wait(14);
        hand_.moveTo(middle + Point{10, 14});
        hand_.tap();
        key_.taken = now();
        hand_.wait(24);
        goBack();

        ClipArt screen = opening(safe(answer), place_.wall, key_.found);
        for (std::size_t next = 1; next < settings.size(); ++next)
            screen.put(dials(settings[next - 1].second))
                .at(middle)
                .during(settings[next - 1].first, settings[next].first - 1);
        screen.put(ui::roundButton(ui::Sign::Hint, 46)).at(hintButton).until(key_.found);
        screen.put(ui::panel(around({}, 150, 78)).add(dials(answer), {}, 0.5))
            .during(hinted, key_.found)
            .at(hintButton, 0.2)
            .move(hinted, hinted + 8, posed({630, 216}), Ease::BackOut);
        show(screen, first);
    }

    void unlockTheDoor() {
        say("howto_look");
        visit(room(place_, safe(answer).opened()), doorPlace);
        const int first = now();

        say("howto_use");
        hand_.wait(14);
        hand_.moveTo(firstSlot, 26);
        hand_.press();
        key_.dragged = now();
        hand_.moveTo(middle + keyhole, 46);
        key_.dropped = now();
        hand_.lift();
        const int opens = now() + 8;
        hand_.moveTo({600, 560}, 20);

        say("mystery_solved");
        hand_.wait(frames - now());
        show(opening(lockedDoor(), place_.ground, opens), first);
        film_.put(sunburst(260, lamplight)).from(opens).at(middle).fadeIn(opens + 6, opens + swingFrames + 6);
    }

    void putKey() {
        const auto [found, taken, dragged, dropped] = key_;
        const int uncovered = found + swingFrames / 2;
        film_.put(key())
            .during(uncovered, dropped + 12)
            .at(middle, 1.3)
            .fadeIn(uncovered, uncovered + 4)
            .move(taken, taken + 20, posed(firstSlot, 0.56))
            .move(dragged, dropped, posed(middle + keyhole, 0.9))
            .move(dropped + 2, dropped + 12, {middle.x + keyhole.x, middle.y + keyhole.y, 0.5, 0.5, 90, 0});
    }

    void putCaptions() {
        constexpr Rect area = around({middle.x, 32}, 620, 44);
        for (std::size_t index = 0; index < captions_.size(); ++index) {
            const int last = index + 1 < captions_.size() ? captions_[index + 1].first - 1 : frames;
            film_.put(textClip(captions_[index].key, area.inset(22, 4), {.size = 20}, ui::pill(area)), "caption")
                .during(captions_[index].first, last);
        }
    }

    const Place place_ = study();
    const Picture lockedRoom_ = room(place_, safe({}));
    ClipArt film_{frames};
    Hand hand_{2, {420, 400}};
    std::vector<Caption> captions_;
    KeyCues key_;
};

}  // namespace

ClipArt helpAnimation() {
    return Demonstration().film();
}

}  // namespace vantorels::art::hub
