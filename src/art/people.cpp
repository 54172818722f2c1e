#include "art/people.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/people/cel.h"
#include "art/people/head.h"
#include "art/people/outfit.h"

namespace vantorels::art::people {
namespace {

enum class Hand { Fist, Open, Pointing, Hidden };

// Joints are given from the shoulder or the hip that the limb hangs on.
struct Arm {
    Point elbow;
    Point wrist;
    Hand hand = Hand::Fist;
};

struct Leg {
    Point knee;
    Point ankle;
    double footTilt = 0;
};

// For someone facing right: the near limbs are on the left of the picture, and the far hand leads.
struct Skeleton {
    Pose hips{0, -140};
    Arm nearArm{{-12, 48}, {-6, 90}};
    Arm farArm{{10, 48}, {13, 90}};
    Leg nearLeg{{-4, 66}, {-11, 128}};
    Leg farLeg{{7, 66}, {8, 128}};
};

Skeleton skeletonOf(Stance stance) {
    constexpr Arm onHip{{-28, 38}, {-3, 66}};
    switch (stance) {
        case Stance::Standing: break;
        case Stance::Pointing:
            return {.nearArm = onHip, .farArm = {{44, 12}, {86, 0}, Hand::Pointing}, .farLeg = {{16, 65}, {20, 128}}};
        case Stance::Holding: return {.nearArm = onHip, .farArm = {{20, 44}, {52, 22}}};
        case Stance::Running:
            return {.hips = posed({0, -122}, 1, 15),
                    .nearArm = {{-36, 28}, {-16, 62}},
                    .farArm = {{28, 36}, {58, 6}},
                    .nearLeg = {{-26, 60}, {-84, 72}, 85},
                    .farLeg = {{48, 46}, {48, 110}}};
        case Stance::TiedToChair:
            return {.hips = {0, -86},
                    .nearArm = {{-6, 46}, {22, 62}, Hand::Hidden},
                    .farArm = {{6, 46}, {-22, 62}, Hand::Hidden},
                    .nearLeg = {{8, 16}, {5, 76}},
                    .farLeg = {{16, 14}, {12, 74}}};
        case Stance::HandsUp:
            return {.nearArm = {{-36, 10}, {-44, -32}, Hand::Open}, .farArm = {{36, 10}, {44, -32}, Hand::Open}};
    }
    return {};
}

// A tapering bone, round at its start and cut square at its end.
Path bone(Point from, double fromRadius, Point to, double toRadius) {
    const Point along = (to - from) * (1 / distance(from, to));
    const Point across{-along.y, along.x};
    const Point cap = along * (-fromRadius * 4 / 3);
    const Point left = from + across * fromRadius;
    const Point right = from - across * fromRadius;
    return Path()
        .moveTo(left)
        .lineTo(to + across * toRadius)
        .lineTo(to - across * toRadius)
        .lineTo(right)
        .curveTo(right + cap, left + cap, left)
        .close();
}

Path limb(Point joint, Point end, double radius, double taper) {
    const double middle = radius * (1 + taper) / 2;
    return bone({}, radius, joint, middle).append(bone(joint, middle, end, radius * taper));
}

// It reaches along x from a wrist at the origin, thumb uppermost.
Picture hand(Hand shape, const Material& skin) {
    const auto drawn = [&](std::string_view outline, std::string_view creases) {
        return cel(svg(outline), skin, 1.5, 1.1, Picture().stroke(svg(creases), mix(skin.dark, ink, 0.5), 0.9));
    };
    switch (shape) {
        case Hand::Fist: return drawn("M-2-5L6-8Q12-10 15-6Q19-4 18 2Q18 8 11 8L-2 5z", "M6-3L14-4M12 0H18M11 4H17");
        case Hand::Pointing: return drawn("M-2-5L6-8H27Q30-6 27-3.5H17Q19 8 11 8L-2 5z", "M5-3L16-3M11 1H17M11 4.5H16");
        case Hand::Open:
            return drawn(
                "M-2-5L3-6L9-14Q13-15 12-11L10-6L23-8Q26-6 23-4L25-3Q28-1 25 1L24 1.5Q27 4 23 5L20 5.5Q23 9 19 9L7 "
                "7L-2 5z",
                "M14-3.5L23-4M14 1L24 1.5M13 4.5L20 5.5");
        case Hand::Hidden: break;
    }
    return {};
}

class Puppet {
public:
    Puppet(const Person& person, const Acting& acting)
        : person_(person), acting_(acting), body_(physiqueOf(person)), bones_(skeletonOf(acting.stance)) {}

    double hipHeight() const { return -bones_.hips.y; }

    // The chair once its person has stood up: the cut rope has dropped round its feet in loose coils.
    Picture emptyChair() const {
        const double half = body_.shoulders + 14;
        Picture coils;
        for (const double across : {-0.7, -0.05, 0.6}) {
            const Path coil = ellipse(around({across * half, -5}, half * 0.95, 13));
            coils.stroke(coil, ink, 7)
                .stroke(coil, pine.base, 4.8)
                .overlay(Picture().stroke(coil, pine.light, 1.6), {0, -1});
        }
        return Picture().add(chair()).add(coils);
    }

    Picture draw() const {
        constexpr Pose headPose = posed({3, -131}, 0.56);
        const bool tied = acting_.stance == Stance::TiedToChair;
        const Point shoulder{body_.shoulders - body_.arm * 0.45, shoulderLine + body_.arm * 0.55};

        Picture behind;
        behind.add(hairBehind(person_), headPose).add(arm(bones_.farArm, acting_.held), shoulder);
        Picture upper = torso(person_);
        (tied ? behind : upper).add(arm(bones_.nearArm, {}), Point{-shoulder.x, shoulder.y});
        upper.add(head(person_, acting_.mood), headPose);
        if (tied) upper.add(ropes());

        const Point hips = bones_.hips.position();
        return Picture()
            .add(tied ? chair() : Picture())
            .add(behind, bones_.hips)
            .add(leg(bones_.farLeg), hips + farHip())
            .add(leg(bones_.nearLeg), hips - farHip())
            .add(skirt(), hips)
            .add(upper, bones_.hips);
    }

private:
    Point farHip() const { return {body_.hips - body_.leg, 0}; }
    bool barelegged() const { return person_.coat == Coat::Dress; }

    Picture arm(const Arm& arm, const Picture& held) const {
        const Point forearm = arm.wrist - arm.elbow;
        const double heading = std::atan2(forearm.y, forearm.x) * 180 / std::numbers::pi;
        const double size = 0.45 + body_.arm * 0.058;
        // Turned over when it leans left, so that raised thumbs point at each other.
        const Pose wrist{arm.wrist.x, arm.wrist.y, size, forearm.x < 0 ? -size : size, heading};

        Picture picture;
        picture.add(held, wrist.matrix()(Point{12, 0}) + Point{10, -18}, 0.5).add(hand(arm.hand, person_.skin), wrist);
        if (person_.coat == Coat::Dress)
            return picture.add(cel(limb(arm.elbow, arm.wrist, body_.arm * 0.85, 0.62), person_.skin, 2.5, bodyPen))
                .add(cel(bone({}, body_.arm * 1.1, arm.elbow * 0.4, body_.arm * 1.1), person_.coatColor, 3, bodyPen));

        const Picture cuff = Picture().add(Picture().stroke(line({-6, -14}, {-6, 14}), ink.faded(0.7), 1.1), wrist);
        return picture.add(cel(limb(arm.elbow, arm.wrist, body_.arm, 0.74), person_.coatColor, 4.5, bodyPen, cuff));
    }

    Picture leg(const Leg& leg) const {
        const bool woman = person_.sex == Sex::Woman;
        const Path shoe = svg(woman ? "M-5-3H4Q8 5 17 8Q21 12 16 12H7L-1 6L-2 12H-5Q-8 3-5-3z"
                                    : "M-8-3H7Q11 3 21 4Q28 7 26 12H3L1 10V12H-9z");
        const double taper = barelegged() ? 0.34 : woman ? 0.44 : 0.62;
        return Picture()
            .add(cel(shoe, barelegged() ? person_.coatColor.darker() : ebony.lighter(0.08), 2, bodyPen), leg.ankle, 1,
                 leg.footTilt)
            .add(cel(limb(leg.knee, leg.ankle, body_.leg, taper), barelegged() ? person_.skin : person_.trousers, 5,
                     bodyPen));
    }

    // The coat below the waist. It hangs to a share of the way to the knees, and swings with them.
    Picture skirt() const {
        if (person_.coat == Coat::Jersey) return {};
        const bool jacket = person_.coat == Coat::Suit || person_.coat == Coat::Uniform;
        const double length = jacket ? 0.22 : 1.08;
        const double flare = body_.hips + (jacket ? 2 : 9);
        const Matrix lean = posed({}, 1, bones_.hips.rotation).matrix();
        const Point leftWaist = lean(Point{-body_.waist, waistLine});
        const Point rightWaist = lean(Point{body_.waist, waistLine});
        Point rightHem = bones_.farLeg.knee * length + Point{flare, 0};
        Point leftHem = bones_.nearLeg.knee * length - Point{flare, 0};
        if (acting_.stance == Stance::TiedToChair) {
            leftHem.x = -flare;
            rightHem.x = std::min(rightHem.x, flare + 10);
        }
        if (acting_.stance == Stance::Running && !jacket) {
            leftHem = leftHem + Point{-16, -34};
            rightHem = rightHem + Point{-30, -20};
        }

        const Point sag{0, jacket ? 5.0 : (rightHem.x - leftHem.x) / 7};
        const Point hem = rightHem - leftHem;
        const Path outline =
            Path()
                .moveTo(leftWaist)
                .lineTo(rightWaist)
                .curveTo(lean(Point{body_.hips + 2, -14}), lean(Point{body_.hips + 4, -4}), rightHem)
                .curveTo(rightHem - hem * 0.3 + sag, leftHem + hem * 0.3 + sag, leftHem)
                .curveTo(lean(Point{-body_.hips - 4, -4}), lean(Point{-body_.hips - 2, -14}), leftWaist)
                .close();

        Picture folds;
        const auto seam = [&](double across) {
            return line(lean(Point{(across - 0.5) * 2 * body_.waist, waistLine}), leftHem + hem * across + sag);
        };
        if (!jacket)
            for (const double across : {0.16, 0.36, 0.8})
                folds.fill(seam(across).lineTo(leftHem + hem * (across + 0.06) + sag).close(),
                           person_.coatColor.dark.faded(0.45));
        if (!barelegged()) folds.stroke(seam(0.6), ink, 1.1);
        return cel(outline, person_.coatColor, 8, bodyPen, folds);
    }

    Picture chair() const {
        const double half = body_.shoulders + 14;
        Picture chair;
        for (const double top : {-186, -150}) chair.plate({-half, top, 2 * half, 15}, oak, 3);
        for (const double x : {-half - 4, half - 4}) chair.column(box({x, -196, 8, 190}, 3), walnut);
        for (const double x : {-half + 6, half + 6}) chair.column(box({x, -70, 9, 72}, 2), oak);
        return chair.plate({-half - 6, -76, 2 * half + 24, 11}, oak, 3);
    }

    Picture ropes() const {
        const double half = body_.shoulders + body_.arm + 2;
        Picture ropes;
        for (const double y : {-62, -54, -46}) {
            const Path turn = Path().moveTo({-half, y}).curveTo({-half / 2, y + 8}, {half / 2, y + 8}, {half, y - 2});
            ropes.stroke(turn, ink, 7)
                .stroke(turn, pine.base, 4.8)
                .overlay(Picture().stroke(turn, pine.light, 1.6), {0, -1});
        }
        return ropes;
    }

    const Person& person_;
    const Acting& acting_;
    Physique body_;
    Skeleton bones_;
};

double mirrorOf(Facing facing) {
    return facing == Facing::Left ? -1 : 1;
}

}  // namespace

Picture figure(const Person& person, const Acting& acting) {
    return Picture().contactShadow({}, 100).add(Puppet(person, acting).draw(), Pose{.scaleX = mirrorOf(acting.facing)});
}

Picture emptyChair(const Person& person) {
    const Acting tied{.stance = Stance::TiedToChair};
    return Picture().contactShadow({}, 100).add(Puppet(person, tied).emptyChair());
}

Picture bust(const Person& person, const Acting& acting) {
    constexpr double scale = 2.2;
    constexpr double cutAboveHips = 40;
    const Puppet puppet(person, acting);
    const Pose enlarged{0, (puppet.hipHeight() + cutAboveHips) * scale, scale * mirrorOf(acting.facing), scale};
    return Picture().within(box({-400, -400, 800, 400}), puppet.draw(), enlarged);
}

}  // namespace vantorels::art::people
