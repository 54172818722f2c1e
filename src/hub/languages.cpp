#include "hub/languages.h"

#include "movie/language.h"

namespace vantorels::hub {
namespace {

constexpr int languageCount = static_cast<int>(movie::languages.size());
constexpr int plainFrame = 1;
constexpr int markedFrame = 2;

stage::Clip choice(const stage::Clip& panel, int number) {
    return panel["l" + std::to_string(number)];
}

void mark(const stage::Clip& panel, int chosen) {
    for (int number = 1; number <= languageCount; ++number)
        choice(panel, number).gotoAndStop(number == chosen ? markedFrame : plainFrame);
}

}  // namespace

void showLanguage(const stage::Clip& subtree, std::string_view languge) {
    if (subtree.frameOf(languge)) subtree.gotoAndStop(languge);
    for (const stage::Clip& child : subtree.children()) showLanguage(child, languge);
}

void languageStart(const stage::Clip& panel, const stage::Clip& confirm, HubRecord& record, stage::Script chosen) {
    mark(panel, record.languageNumber());
    for (int number = 1; number <= languageCount; ++number) {
        choice(panel, number).onClick([panel, confirm, &record, chosen, number] {
            record.chooseLanguage(number);
            record.storeData1();
            mark(panel, number);
            panel["lang_btn"].gotoAndStop(record.languge());
            confirm.gotoAndStop(number);
            if (chosen) chosen();
        });
    }
}

}  // namespace vantorels::hub
