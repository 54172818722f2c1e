#include "stage/reading_order.h"

#include "movie/language.h"

namespace vantorels::stage {

void readInOrder(std::span<const Clip> row, std::string_view languge) {
    const bool rightToLeft = movie::readsRightToLeft(languge);
    for (std::size_t place = 0; place < row.size() / 2; ++place) {
        const Clip& early = row[place];
        const Clip& late = row[row.size() - 1 - place];
        const Point earlyPlace = early.positionOnStage();
        const Point latePlace = late.positionOnStage();
        if ((earlyPlace.x > latePlace.x) == rightToLeft) continue;
        early.setPosition(early.positionFor(latePlace));
        late.setPosition(late.positionFor(earlyPlace));
    }
}

}  // namespace vantorels::stage
