// The picture of one screen of a level.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "art/places/place.h"
#include "art/ui.h"
#include "levels/common/art/fixture_art.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels {

class LevelArt;

// Dressing lies behind the props, and props lie in the order in which they are put.
class ScreenArt {
public:
    ScreenArt(LevelArt& level, const Screen& screen, art::Place place);

    // ---- Dressing

    ScreenArt& add(const art::Picture& picture, Point at = {}, double scale = 1, double rotation = 0);
    // Returns its surfaces, where they now lie.
    std::vector<art::Surface> add(const art::Furniture& furniture, Point at, double scale = 1);

    // ---- Props. `name` is a close-up's label, which draws that close-up as well as its copy and hotspot here; or
    // the clip of one of this screen's own fixtures. `size` is the longer side of the prop here.

    void onWall(const std::string& name, Point centre, double size, const Subject& subject);
    void onFloor(const std::string& name, Point foot, double size, const Subject& subject);
    void on(const std::string& name, const art::Surface& surface, double along, double size, const Subject& subject);
    // Lying flat, and so foreshortened.
    void flat(const std::string& name, Point centre, double size, const Subject& subject);

    // One of this screen's own items in plain view.
    void lying(const Item& item, Point centre, double size, double rotation = 0);
    // The way to another screen: an arrow, and the area that can be tapped besides, such as a doorway. A close-up's
    // way down is drawn as a ladder, apart from its way back.
    void passage(const std::string& label, Point at, art::ui::Sign arrow, const Rect& area = {});

    // For children of the level's own, in front of the props and the light.
    art::ClipArt& extras() { return extras_; }

    // The screen as it is at first, without its controls: for a cover or a comic.
    art::Picture still() const;
    // As it is once the level is done: every close-up's prop opened, and what comes to light along the way standing.
    // A cut-scene whose story has moved on since names the props that it draws anew, by their close-ups, such as a box
    // that the one found in it has stepped out of, or a hook that a lamp now hangs on. Each stands where the old one
    // stood, opened, under the same light.
    art::Picture stillAtEnd(const std::map<std::string, art::Prop, std::less<>>& after = {}) const;
    // Where the hotspot of a close-up or fixture lies, if this screen has one by that name.
    std::optional<Rect> hotspot(const std::string& name) const;
    // Where each phase of a close-up's thing does its deed on its copy here, where the thing's art tells it apart.
    std::vector<Rect> partsOf(const std::string& name) const;
    // The hotspots of the other things here.
    std::vector<Rect> hotspotsBut(const std::string& name) const;

    // ---- For LevelArt

    enum class Stance { Hangs, StandsOnFloor, StandsOnFurniture, Lies };

    // Makes this screen the close-up of a subject.
    void feature(const Subject& subject, Stance stance);
    art::ClipArt finish() const;

private:
    struct Button {
        std::string name;
        Point at;
        Rect area;
    };
    struct Hotspot {
        std::string name;
        Rect area;
    };
    // A prop as the still at the end shows it, by the name of its close-up; a shadow has none. Its fittings are drawn
    // as the live screen draws them once all is done there, unless a cut-scene draws the prop anew.
    struct EndProp {
        std::string name;
        art::Picture picture;
        Pose pose;
        art::Picture fittings;
    };

    void put(const std::string& name, Point at, double size, const Subject& subject, Stance stance);
    art::Picture shownAtTheEnd() const;
    void putLying(const Screen& of, const art::Prop& prop, const Pose& pose);
    // The side of the smallest face listed; with `put` false, it only tells it, and 0 where the faces have no room.
    double listFaces(FixtureArt& drawn, const Fixture& fixture, const art::Prop& prop, const Pose& pose,
                     const Rect& reach, const Rect& frame, std::vector<Rect> clear, bool put = true);
    void claim(const std::string& name, const Rect& area, bool mayBeCovered, const Rect& drawn = {});
    void putControls(art::ClipArt& clip) const;

    LevelArt& level_;
    const Screen& screen_;
    art::Place place_;
    art::Picture dressing_;
    art::Picture closedProps_;
    std::vector<EndProp> endProps_;
    art::ClipArt props_;
    art::ClipArt extras_;
    std::vector<Hotspot> hotspots_;
    std::map<std::string, std::vector<Rect>, std::less<>> parts_;
    std::vector<Rect> listed_;     // the strips that list a lock's faces beside its prop
    std::vector<Button> buttons_;  // where the controls stand, once a hotspot has been claimed
};

}  // namespace vantorels::levels
