#include "hub/hub_record.h"

#include <algorithm>
#include <array>
#include <optional>

#include "hub/decimal.h"
#include "movie/language.h"

namespace vantorels::hub {
namespace {

using storage::Array;
using storage::Value;

constexpr TextKey langugeKey{"languge"};
constexpr TextKey str3Key{"str3"};  // the language's number, as text
constexpr std::string_view walkthroughsKey = "arrWalkthroughEnabled";
constexpr int globalLevels = 68;
constexpr std::size_t newClaimListSize = 31;

// By case id: the first levels, whose puzzle videos count as opened from the start.
constexpr std::array<int, 5> levelsWithOpenVideos{0, 2, 1, 1, 2};

std::optional<double> asNumber(const Value& value) {
    const auto text = value.text();
    return text ? decimal(*text) : value.number();
}

std::string countKey(int caseId) {
    return "gCount" + std::to_string(caseId);
}

std::string claimsKey(std::string_view caseCode) {
    return "_LevelBonusClaimed_" + std::string(caseCode);
}

std::string videoKey(const PuzzleVideo& video) {
    return "puzzlevideo_var_" + std::to_string(video.caseId) + std::to_string(video.level) +
           std::to_string(video.puzzle);
}

}  // namespace

void HubRecord::load() {
    storage::Object stored = saves_.readRecord(file).value_or(storage::Object{});
    if (storage::member(stored, keys::tcoin.name).isNull()) {
        foreign_ = std::move(stored);
    } else {
        sharedobj3_ = std::move(stored);
        if (!value(walkthroughsKey).array()) migrateWalkthroughs();
    }
    if (!get(keys::newGift)) {
        set(keys::newGift, true);
        set(keys::isGiftBoxAvaiable, true);
    }
    storeData1();
}

void HubRecord::storeData1() {
    set(keys::tcoin, totalCoins());
    storage::Object whole = sharedobj3_;
    whole.insert(foreign_.begin(), foreign_.end());
    saves_.writeRecord(file, whole);
}

bool HubRecord::get(const FlagKey& key) const {
    if (const auto number = value(key.name).number()) return *number != 0;
    return value(key.name).boolean().value_or(key.fallback);
}

int HubRecord::get(const IntKey& key) const {
    const auto number = asNumber(value(key.name));
    return number && *number >= key.least && *number <= key.most ? static_cast<int>(*number) : key.fallback;
}

double HubRecord::get(const RealKey& key) const {
    return asNumber(value(key.name)).value_or(key.fallback);
}

std::string HubRecord::get(const TextKey& key) const {
    if (const auto number = value(key.name).integer()) return std::to_string(*number);
    return value(key.name).text().value_or(std::string(key.fallback));
}

void HubRecord::addCoins(int coins) {
    set(keys::tcoin, totalCoins() + std::min(coins, keys::tcoin.most - totalCoins()));
}

std::string HubRecord::languge() const {
    return std::string(movie::languages[languageNumber() - 1].code);
}

int HubRecord::languageNumber() const {
    const auto found = std::ranges::find(movie::languages, get(langugeKey), &movie::Language::code);
    return found == movie::languages.end() ? 1 : static_cast<int>(found - movie::languages.begin()) + 1;
}

void HubRecord::chooseLanguage(int number) {
    set(langugeKey, std::string(movie::languages.at(number - 1).code));
    set(str3Key, std::to_string(number));
}

void HubRecord::keepLanguage() {
    // The number stays empty for a player who has never tapped a language.
    const bool chosen = languageNumber() != 1 || get(str3Key) == "1";
    set(langugeKey, languge());
    set(str3Key, chosen ? std::to_string(languageNumber()) : "");
}

int HubRecord::gCount(int caseId) const {
    return get(IntKey{countKey(caseId)});
}

void HubRecord::setGCount(int caseId, int finished) {
    put(countKey(caseId), finished);
}

bool HubRecord::levelBonusClaimed(std::string_view caseCode, int level) const {
    const Array* claims = value(claimsKey(caseCode)).array();
    return claims && level > 0 && level < std::ssize(*claims) && (*claims)[level].integer() == 1;
}

void HubRecord::claimLevelBonus(std::string_view caseCode, int level) {
    if (level < 1) return;
    const Array* stored = value(claimsKey(caseCode)).array();
    Array claims = stored ? *stored : Array{Value("")};
    claims.resize(std::max({claims.size(), newClaimListSize, static_cast<std::size_t>(level) + 1}), Value(0));
    claims[level] = 1;
    put(claimsKey(caseCode), std::move(claims));
}

std::vector<int> HubRecord::arrWalkthroughEnabled() const {
    std::vector<int> levels;
    if (const Array* stored = value(walkthroughsKey).array()) {
        for (const Value& entry : *stored) {
            if (const auto level = entry.integer()) levels.push_back(*level);
        }
    }
    return levels;
}

void HubRecord::enableWalkthrough(int globalLevel) {
    std::vector<int> levels = arrWalkthroughEnabled();
    if (std::ranges::count(levels, globalLevel) == 0) levels.push_back(globalLevel);
    put(walkthroughsKey, Array(levels.begin(), levels.end()));
}

bool HubRecord::puzzleVideoEnabled(const PuzzleVideo& video) const {
    return get(FlagKey{.name = videoKey(video), .fallback = video.level <= levelsWithOpenVideos.at(video.caseId)});
}

void HubRecord::enablePuzzleVideo(const PuzzleVideo& video) {
    put(videoKey(video), true);
}

void HubRecord::put(std::string_view key, Value value) {
    sharedobj3_.insert_or_assign(std::string(key), std::move(value));
}

// Older records have one key for each walkthrough that was opened.
void HubRecord::migrateWalkthroughs() {
    Array levels{Value(0)};
    for (int level = 1; level <= globalLevels; ++level) {
        if (sharedobj3_.contains("isWalkthroughEnabled_level_id_" + std::to_string(level))) levels.emplace_back(level);
    }
    put(walkthroughsKey, std::move(levels));
}

}  // namespace vantorels::hub
