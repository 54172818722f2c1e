#include "casemenus/case_record.h"

#include <algorithm>

namespace vantorels::casemenus {
namespace {

constexpr const char* writtenMark = "endTime";
constexpr const char* finishedKey = "isAllreadyEnter_level";

}  // namespace

CaseRecord::CaseRecord(storage::SaveFolder& saves, std::string file, int numTotalLevels)
    : saves_(saves), file_(std::move(file)), numTotalLevels_(numTotalLevels) {}

void CaseRecord::read() {
    const std::optional<storage::Object> stored = saves_.readRecord(file_);
    record_ = stored.value_or(storage::Object{});
    finished_.clear();
    untaken_ = stored && storage::member(record_, writtenMark).isNull();
    if (untaken_)
        storeData();
    else if (stored)
        retriveDatas();
}

bool CaseRecord::finished(int level) const {
    return std::ranges::any_of(finished_, [level](const storage::Value& entry) { return entry.integer() == level; });
}

int CaseRecord::finishedCount() const {
    int count = 0;
    for (int level = 1; level <= numTotalLevels_; ++level) count += finished(level) ? 1 : 0;
    return count;
}

void CaseRecord::markFinished(int level) {
    // Otherwise this one level would replace whatever list the file holds.
    if (untaken_) retriveDatas();
    if (!finished(level)) finished_.emplace_back(level);
    record_[finishedKey] = finished_;
    storeData();
}

void CaseRecord::retriveDatas() {
    listOrMigrated("isWaitingTimeArr", "isWaitingTimeRemove_level_");
    finished_ = listOrMigrated(finishedKey, "isAllreadyEnter_level_");
    untaken_ = false;
}

// Old records have one key for each level in place of the list.
storage::Array CaseRecord::listOrMigrated(const std::string& key, const std::string& legacyPrefix) {
    if (const storage::Array* list = storage::member(record_, key).array()) return *list;

    storage::Array list{storage::Value(0)};
    for (int level = 1; level <= numTotalLevels_; ++level)
        if (!storage::member(record_, legacyPrefix + std::to_string(level)).isNull()) list.emplace_back(level);
    record_[key] = list;
    return list;
}

void CaseRecord::storeData() {
    record_[writtenMark] = 1;
    saves_.writeRecord(file_, record_);
}

}  // namespace vantorels::casemenus
