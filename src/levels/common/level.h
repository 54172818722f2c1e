// The template that every level follows: title, instructions, play with its timer and buttons, and completion.
#pragma once

#include <memory>
#include <optional>

#include "levels/common/level_container.h"
#include "levels/common/record.h"
#include "stage/scope.h"

namespace vantorels::levels {

class Game;

// A series of levels adds its own buttons to it.
class Level : public LevelContainer {
public:
    // Global level numbers run on through all four cases.
    Level(Room room, int globalLevel);
    ~Level() override;

    void init(const LevelContext& context) override;
    void saveData() override;
    void pause() override;
    void soundreset() override;
    void updateCoins() override;
    bool removegame() const override { return removegame_; }
    void removeLevel() override;

    const Room& room() const { return room_; }
    const Record& record() const { return record_; }
    // From "game" until the ending has played.
    bool inPlay() const;
    // The level plays into its end, and nothing leads back from the screen any more.
    bool leadsOnlyToTheEnd() const;

protected:
    // On "game", before play starts.
    virtual void wireButtons() = 0;
    // For a series with screens of its own; it calls `bind`.
    virtual void bindLabels() {}

    // Gives a screen outside play its script.
    void bind(std::string_view label, stage::Script script);
    // A story told on the label, in the pages of the child `name`: its `backbtn` turns a page, its `skipbtn` skips the
    // rest, `skipDelay` later, and `then` follows the last page. The last frame is never seen.
    void bindStory(const char* label, const char* name, stage::Script then, Millis skipDelay = Millis{0});
    LevelHost& host() const { return context_->host; }
    const stage::Clip& gameMc() const { return context_->gameMc; }
    // It lasts until the next screen outside play.
    stage::Scope& scope() { return *scope_; }

    // For the row of buttons that the kit draws.
    void wireButtonRow();
    void Homeclickfun();
    void soundActions();
    void pauseGame();

private:
    void startHandler();
    void askBeforeNewGame();
    void newGame();
    // Empties the record, and the file too where the level wants it so.
    void clearRecord();
    void instHandler();
    void gameHandler();
    void beginPlay();
    void congHandler();
    // The scene that a screen is seen from: itself, or where its way back leads in the end. Empty for none.
    std::string sceneOf(const Screen& screen) const;
    void timerfun();
    void showTime() const;
    void wireMoreGames();
    void endGame();
    stage::Clip addFromLibrary(const stage::Clip& parent, std::string_view className, std::string name) const;
    bool ownPanelOpen() const;

    Room room_;
    int globalLevel_;
    std::optional<LevelContext> context_;
    Record record_;
    std::shared_ptr<Game> game_;
    std::optional<stage::Scope> scope_;
    bool pausevar_ = false;
    bool removegame_ = false;
    std::string lastScene_;  // the one that the player was in, or whose close-up was shown, last in play
};

// The score for a play time in seconds.
int scoreFor(int timeCount);

}  // namespace vantorels::levels
