// Which levels of a case are finished, kept in the case menu's own save file.
#pragma once

#include <string>

#include "storage/save_folder.h"

namespace vantorels::casemenus {

// Keys that it does not know are written back as they were read.
class CaseRecord {
public:
    CaseRecord(storage::SaveFolder& saves, std::string file, int numTotalLevels);

    // Starts again from the file. A missing or damaged one is an empty record.
    void read();

    bool finished(int level) const;
    int finishedCount() const;
    // Writes the record, also when the level was finished before.
    void markFinished(int level);

private:
    void retriveDatas();
    storage::Array listOrMigrated(const std::string& key, const std::string& legacyPrefix);
    void storeData();

    storage::SaveFolder& saves_;
    std::string file_;
    int numTotalLevels_;
    storage::Object record_;
    storage::Array finished_;  // in the order first finished
    bool untaken_ = false;     // the file was not one of ours, so its lists have not been looked at
};

}  // namespace vantorels::casemenus
