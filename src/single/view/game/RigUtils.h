#pragma once

#include "platform/runtime/Object.h"
#include "single/view/game/assistance/AttemptMode.h"
#include "single/view/game/assistance/BoardCopy.h"
#include "single/view/game/assistance/Pace.h"

#include <optional>

namespace lumbrook {

class Bubble;
struct CellVO;
class Sprite;

/// The difficulty assistance of one board, which makes it and disposes of it. It only ever helps: in some attempts it
/// deals useful colours and merges small groups for a player who falls behind. It also judges whether a lost attempt
/// was a close one.
class RigUtils : public Object {
public:
    /// The helper-mode service's answer for the next attempt.
    enum ApiRigMode { API_NOT_ASKED, API_EASY, API_NORMAL };
    static inline int API_RIG_MODE = API_NOT_ASKED;
    // Of the latest attempt, also once that has ended.
    static inline bool isEasyEnabled = false;
    static inline bool IS_LEVEL_RIG = false;  // The level allows help at all.
    static inline bool DISPLAY_STATS = false; // The developer's overlay shows.

    /// The best match that a colour would make.
    struct Outcome {
        int longestMatch = 0;
    };
    using BubbleDictionary = std::map<GridPos, Ref<Bubble>>;

    /// Null while there is no board.
    static RigUtils* instance() { return static_cast<RigUtils*>(_instance.get()); }

    explicit RigUtils(Board& board) : _board(board) {}

    /// Takes the starting figures and decides how much help the attempt gets.
    void init();
    bool isRigEnabled() const { return _mode.help != Help::None; }

    // Starting figures, set by init().
    bool isInitialized = false;
    int initialSuppliersNum = 0; // The shots that the board's suppliers will add.
    int initialMoves = 0;
    int initialMatchesLeft = 0;
    int cageDiff = 0; // A cage level may start with more matches than shots, since not all need clearing.

    // The pace, as of the last completed progress check.
    int matchesLeft = 0;
    int rigErrorMargin = Pace::RIG_ERROR_MARGIN; // Points of lag beyond which the colour advice may step in.
    bool rigActive = false;
    bool isUserAheadFlag = false;
    int progressDiff = 0; // The lag, either way, in points.
    bool willUserPass = false;

    /// The shots in hand and those that the suppliers still have to give.
    int movesLeft() const;
    int movesLeftPercent() const;
    int matchesLeftPercent() const;
    /// Judges the pace, noting how far off it the player is.
    bool isUserAhead();
    void activateRig(int lag);
    /// Whether a few more shots would have been enough. Recounts the matches first when forced.
    bool checkIfUserWasClose(bool forceMatchesCheck = false);
    /// For the developer: shows whether the player will make it.
    void finishBoard(bool forceMatchesCheck = false);

    // The copy of the board that the assistance counts and tries shots on.
    std::optional<BoardCopy> boardCopy;
    void copyBoard();
    /// On a fresh copy: the matches that the board needs, with neither cage singles nor frogs.
    int checkNumOfMatches();
    int checkCageSingleMatchesNum();
    std::vector<BoardCopy::Neighbour> getNeighbours(int row, int column, bool markAsChecked = false,
                                                    bool includeEmptySpaces = false, bool emptySpacesOnly = false);
    std::vector<BoardCopy::Neighbour> getNeighboursByBubble(const BoardCopy::Piece& piece, bool markAsChecked = false,
                                                            bool includeEmptySpaces = false,
                                                            bool emptySpacesOnly = false);
    BoardCopy::Pieces getSameGroupNeighbours(int row, int column) const;
    BoardCopy::Pieces getSameColoredNeighboursByPosition(int row, int column, int color,
                                                         BoardCopy::Pieces* list = nullptr) const;
    void unpopBubbles();

    // Merging, while the player falls behind.
    int passConnectsThreshold = 15;          // Easy mode merges until the player leads by this many points.
    int passConnectsThresholdAfterInit = 10; // The same after the first completed check.
    int passConnectsThresholdCage = 20;      // The first one in a cage level.
    bool passRigChangeColorsOffScreenOnly = false;

    /// Measures the player's pace and merges groups if they need it. Runs at the start and after every turn; the
    /// argument changes nothing.
    void checkProgress(bool update = false);
    /// Merges small groups into neighbouring ones until the share of matches left has dropped by some points.
    void checkMatchesToConnect(int reduceByPercent = 0, bool offBoardOnly = true);
    /// Recolours the board's own bubble in a cell.
    void changeBubbleColor(int row, int column, int color);

    // The colour advice.
    int passColorsRigThreshold = 20; // Further ahead than this, easy mode gives no advice.
    int lastColor = 0;
    int lastColorCnt = 0; // How many answers in a row were lastColor.
    std::map<int, Outcome> outcomes;
    int lastBubbleRow = 0; // Of the copy, once the shot in flight has landed on it.

    /// The colour to deal next, or 0 for no advice. Never the same colour three times running.
    int getRandomColor();
    /// Whether a shot at a point of the stage would touch a piece of the copy.
    bool checkBubbleCollision(Point stagePoint) const;
    /// The colours on the board, then those that open colour goals want; the level's when there are none.
    std::vector<int> getAvailableColors(const BubbleDictionary* dictionary = nullptr) const;
    /// Where a shot that came to rest at a point of the board would stay. Null when nowhere.
    CellVO* findNearestEmptySpot(Point point);
    /// The pieces of the copy in the cell at a point of the board and around it.
    BoardCopy::Pieces findNearestBubbles(Point point) const;
    /// The unmarked matchable pieces of the first one's colour that touch one another, marked.
    BoardCopy::Pieces checkForMatch(const BoardCopy::Pieces& list, bool matchSpiders = false, bool matchCocoons = true);
    BoardCopy::Pieces checkForLooseBubbles();
    /// Lands the shot in flight on a fresh copy, with what it will pop and drop.
    void generateBoardAfterShot();
    /// The empty cells in view where the next shot could stay.
    std::vector<GridPos> getPossibleSpots();
    /// Notes the longest match that a colour would make in a cell.
    void checkBoard(GridPos spot, int color);

protected:
    void setUp() override { _instance = Owner(this); }
    void onDispose() override;

private:
    Pace pace() const;
    int countMatchesLeft();
    bool hasUsedEnoughShots() const;
    void mergeIfBehind();
    void measureGroups();
    void predictFrogColor(BoardCopy::Piece& frog, int shotColor);
    void showStats();

    static inline Owner _instance;

    Board& _board;
    AttemptMode _mode;
    Ref<Sprite> _stats;
    Ref<Sprite> _willPass;
};

} // namespace lumbrook
