#include "levels/common/art/subject.h"

namespace vantorels::levels {

void ItemPictures::set(const Item& item, const art::Picture& picture) {
    fits_[item.id] = fitting(picture.bounds(), around({}, 100));
    pictures_[item.id] = art::Picture().add(picture, fits_[item.id]);
}

const Pose& ItemPictures::fitted(const Item& item) const {
    const auto found = fits_.find(item.id);
    if (found == fits_.end()) throw std::invalid_argument("item " + std::to_string(item.id) + " has no picture yet");
    return found->second;
}

const art::Picture& ItemPictures::operator[](const Item& item) const {
    const auto found = pictures_.find(item.id);
    if (found == pictures_.end())
        throw std::invalid_argument("item " + std::to_string(item.id) + " has no picture yet");
    return found->second;
}

Fitting Fitting::in(const Rect& area) const {
    Fitting fitting = *this;
    fitting.area_ = area;
    return fitting;
}

Fitting Fitting::kept() const {
    Fitting fitting = *this;
    fitting.stays_ = true;
    return fitting;
}

Fitting Fitting::onBody() const {
    Fitting fitting = *this;
    fitting.onBody_ = true;
    return fitting;
}

Subject Subject::opensIn(int phase) const {
    Subject subject = *this;
    subject.opening = phase;
    return subject;
}

Subject Subject::against(art::Picture picture) const {
    Subject subject = *this;
    subject.backdrop = std::move(picture);
    return subject;
}

}  // namespace vantorels::levels
