// The player's progress outside the levels: one record, held in memory and written whole to one file.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "storage/save_folder.h"

namespace vantorels::hub {

// A key of the record, with the value that it reads as while it is missing or holds something unusable.
struct FlagKey {
    std::string_view name;
    bool fallback = false;
};

struct IntKey {
    std::string_view name;
    int fallback = 0;
    int least = 0;
    int most = std::numeric_limits<int>::max();
};

struct RealKey {
    std::string_view name;
    double fallback = 0;
};

struct TextKey {
    std::string_view name;
    std::string_view fallback;
};

namespace keys {

inline constexpr IntKey tcoin{.name = "tcoin", .fallback = 50};

inline constexpr FlagKey LangEnter{"LangEnter"};  // a language has been confirmed
inline constexpr FlagKey offerVar{"offerVar"};    // the case selection has been reached

inline constexpr FlagKey newGift{"newGift"};  // the first gift has been granted
inline constexpr FlagKey isGiftBoxAvaiable{"isGiftBoxAvaiable"};
inline constexpr FlagKey GofferTimeFinish{.name = "GofferTimeFinish", .fallback = true};  // the countdown is armed
inline constexpr RealKey GsaveTime{"GsaveTime"};  // its start, in milliseconds since the epoch
inline constexpr RealKey GtaotalRtime{.name = "GtaotalRtime", .fallback = 86401};  // its seconds left
inline constexpr IntKey RewardStance{.name = "RewardStance", .fallback = 1, .least = 1, .most = 7};

inline constexpr FlagKey IsUpdateClicked{"IsUpdateClicked"};
inline constexpr IntKey LastClickProm{.name = "LastClickProm", .most = 4};  // the last start's promotion slot
inline constexpr TextKey CurChange{.name = "CurChange", .fallback = "1"};   // the cached promotion's change id
// Written when an outdated promotion is deleted, and read by nothing.
inline constexpr FlagKey BlockPromotion{"BlockPromotion"};
inline constexpr IntKey PromoCount{"PromoCount"};

}  // namespace keys

struct PuzzleVideo {
    int caseId = 0;
    int level = 0;
    int puzzle = 0;
    bool operator==(const PuzzleVideo&) const = default;
};

// Changes stay in memory until `storeData1`, so several of them can reach the file in one step.
class HubRecord {
public:
    static constexpr std::string_view file = "vantorels.conf";

    explicit HubRecord(storage::SaveFolder& saves) : saves_(saves) {}

    // Reads the file, and grants the first gift to a player who has not had it. Until then every key has its default.
    void load();
    // A write that fails is made up for by the next.
    void storeData1();

    bool get(const FlagKey& key) const;
    int get(const IntKey& key) const;
    double get(const RealKey& key) const;
    std::string get(const TextKey& key) const;

    void set(const FlagKey& key, bool value) { put(key.name, value); }
    void set(const IntKey& key, int value) { put(key.name, value); }
    void set(const RealKey& key, double value) { put(key.name, value); }
    void set(const TextKey& key, std::string value) { put(key.name, std::move(value)); }

    int totalCoins() const { return get(keys::tcoin); }
    void addCoins(int coins);

    // Languages are numbered from 1, in the order of movie::languages.
    std::string languge() const;
    int languageNumber() const;
    void chooseLanguage(int number);
    // Puts the language in force into the record, also when it is only the default.
    void keepLanguage();

    int gCount(int caseId) const;  // finished levels
    void setGCount(int caseId, int finished);

    bool levelBonusClaimed(std::string_view caseCode, int level) const;
    void claimLevelBonus(std::string_view caseCode, int level);

    std::vector<int> arrWalkthroughEnabled() const;  // global level numbers
    void enableWalkthrough(int globalLevel);

    bool puzzleVideoEnabled(const PuzzleVideo& video) const;
    void enablePuzzleVideo(const PuzzleVideo& video);

private:
    const storage::Value& value(std::string_view key) const { return storage::member(sharedobj3_, key); }
    void put(std::string_view key, storage::Value value);
    void migrateWalkthroughs();

    storage::SaveFolder& saves_;
    storage::Object sharedobj3_;
    storage::Object foreign_;  // a file without a coin total is not believed, but its keys are not thrown away
};

}  // namespace vantorels::hub
