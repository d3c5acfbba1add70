/*
 * Builds the level catalogue from loaded data and readies a level for each attempt. loadLevels
 * keeps the layout as raw rows; createRandomColorsMap has parseLevel turn them into slots, then
 * maps the designed colours to shuffled ones and prepares the goals from the result.
 * originalColors holds the design and is the starting point of each shuffle, while colors holds
 * what the current attempt uses. Levels are handed out as shared objects, so those changes show to
 * every holder. Gates, chests and animations are plain lists replaced at each load.
 */
#include "single/model/LevelsModel.h"

#include "core/utils/ArrayUtil.h"
#include "platform/data/Numbers.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SeededRandom.h"
#include "single/controller/Context.h"
#include "single/model/ProfileModel.h"
#include "single/model/UserModel.h"
#include "single/model/levels/Serializer.h"
#include "single/view/screens/MapScreen.h"

#include <cmath>

namespace lumbrook {

namespace {

// Its tutorial is written around particular colours.
constexpr int FIXED_COLORS_LEVEL = 5;

const std::vector<int> PLAY_COLORS{1, 2, 3, 4, 5};

constexpr std::string_view FAKE_NAMES[] = {"Alice", "Bubbles", "Cleopatra", "Gibson", "Jasper", "Luke",  "Lily",
                                           "Mia",   "Nina",    "Reece",     "Rocky",  "Sammy",  "Tanner"};

struct ScoreBand {
    int fromPercent;
    int toPercent;
    int star;
};
// Percentages of the threshold of the star named last. For star 2 with a threshold of 1000, a draw
// of 130 gives a score of 1300.
constexpr ScoreBand FAKE_SCORE_BANDS[] = {{101, 120, 1}, {101, 120, 2}, {121, 150, 2}, {101, 120, 3}};

constexpr std::pair<std::string_view, std::string_view> TASK_ICONS[] = {
    {TaskVO::COLOR_TASK, "tasks/carrot"}, {TaskVO::NUT_TASK, "tasks/nut"},   {TaskVO::BEE_TASK, "tasks/bee"},
    {TaskVO::FROG_TASK, "tasks/frog"},    {TaskVO::CAGE_TASK, "tasks/cage"},
};

int thresholdOf(const LevelVO& level, int star) {
    // The stars list holds percentages of the level's score: an entry of 60 with a score of 5000
    // gives 3000. A star outside the list gives 0.
    return star >= 1 && star <= std::ssize(level.stars) ? toInt32(level.stars[star - 1] * level.score / 100) : 0;
}

/// The same for a player in every run, whether or not their id is a number.
/// The user id read as a number; an id that is none, such as a guest's, gives 0.
std::uint64_t seedOf(std::string_view userId) {
    // Stays just under 2 to the power of 64, since converting a double that does not fit the
    // integer type is undefined. Text that is not a number fails the first comparison and also
    // ends as 0.
    constexpr double LARGEST_SEED = 1.8e19;
    const double number = textToNumber(userId);
    return number > 0 && number < LARGEST_SEED ? static_cast<std::uint64_t>(number) : 0;
}

// Draws all the scores first and then the identities. The generator is seeded, so changing the
// number or order of these draws gives players other opponents than before.
std::vector<FakeFriend> createFakeFriends(const LevelVO& level, SeededRandom& random) {
    std::vector<FakeFriend> friends;
    for (const ScoreBand& band : FAKE_SCORE_BANDS) {
        const int percent = random.integer(band.fromPercent, band.toPercent);
        friends.push_back({.score = toInt32(thresholdOf(level, band.star) / 100.0 * percent)});
    }
    std::vector<int> identities(std::size(FAKE_NAMES));
    std::iota(identities.begin(), identities.end(), 1);
    for (FakeFriend& opponent : friends) {
        // Identity 4 becomes user "a4" with the name at index 3, "Gibson". Erasing it afterwards
        // keeps two opponents of a level from sharing a name, and must come last because it
        // invalidates the iterator.
        const auto identity = identities.begin() + random.integer(0, static_cast<int>(identities.size()) - 1);
        opponent.userId = fmt::format("a{}", *identity);
        opponent.photoPath = "avatars/" + opponent.userId;
        opponent.username = FAKE_NAMES[*identity - 1];
        identities.erase(identity);
    }
    return friends;
}

// Tops the colours up to colorsNum and records the result as the design. Colours 2 and 4 with a
// colorsNum of 4 gain two out of 1, 3 and 5. The empty pool ends the loop when colorsNum asks for
// more than there are.
void fillUpColors(LevelVO& level) {
    std::vector<int> pool = PLAY_COLORS;
    std::erase_if(pool, [&](int color) { return ArrayUtil::arrayContainsValue(level.colors, color); });
    while (std::ssize(level.colors) < level.colorsNum && !pool.empty())
        level.colors.push_back(*ArrayUtil::getRandomElement(pool, true));
    level.originalColors = level.colors;
}

template <class Test>
int countSlots(const LevelVO& level, Test isWanted) {
    int count = 0;
    for (const std::vector<SlotVO>& row : level.layout)
        for (const SlotVO& slot : row)
            count += isWanted(slot.type());
    return count;
}

// Needs the parsed layout for its counts and the attempt's colour map for its target, so
// createRandomColorsMap calls it after both are ready.
void prepareTask(TaskVO& task, const LevelVO& level) {
    if (task.taskType == TaskVO::COLOR_TASK) {
        // The first attempt stores the designed colour and later ones reuse it. Without that, a
        // replay would map a target that had already been replaced.
        task.originalTarget = task.originalTarget.value_or(task.color());
        task.target = level.mapColor(*task.originalTarget);
    } else if (task.taskType == TaskVO::BEE_TASK) {
        task.amount = countSlots(level, BubbleTypes::isBeeType);
    } else if (task.taskType == TaskVO::FROG_TASK) {
        task.amount = countSlots(level, [](BubbleTypes::Type type) { return type == BubbleTypes::COLLECT_FROG_TYPE; });
    } else if (task.taskType == TaskVO::CAGE_TASK) {
        task.amount = 1;
    }
    task.achieved = 0;
}

/// "x,y"; a part that is missing or not a number counts as 0.
Point chestPosition(std::string_view text) {
    // Each part falls back on its own: ",7" gives 0 and 7, while text without a comma gives the
    // default point.
    const auto coordinate = [](std::string_view part) {
        const double number = textToNumber(part);
        return std::isnan(number) ? 0 : number;
    };
    const std::size_t comma = text.find(',');
    if (text.empty() || comma == std::string_view::npos)
        return {};
    return {coordinate(text.substr(0, comma)), coordinate(text.substr(comma + 1))};
}

// Gives the first match. The pointer leads into the vector, so it must not be kept across a reload
// of that list.
template <class T>
const T* findBy(const std::vector<T>& records, int T::*field, int value) {
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : &*found;
}

} // namespace

void LevelsModel::loadLevels(const Value& data) {
    // One generator runs through the whole catalogue, so a level's opponents also depend on the
    // records accepted before it. The user id must be known by now.
    SeededRandom random(seedOf(Context::userModel().userId()));
    const int lastLevel = Context::config()["LEVELS_BATCHING"]["maxLevel"].toInt();
    _levels.clear();
    for (const Value& record : data.items()) {
        // A maxLevel of 0 or a missing one sets no limit.
        if (lastLevel > 0 && record[0].toInt() > lastLevel)
            continue;
        // A record that cannot be played would take a life at each attempt, or build no board: it stays out.
        if (const auto fault = Serializer::findFault(record)) {
            logWarning("Level {} is left out: {}", record[0].toText(), *fault);
            continue;
        }
        const auto level = std::make_shared<LevelVO>(Serializer::deserializeLevel(record));
        fillUpColors(*level);
        level->fakeFriends = createFakeFriends(*level, random);
        // A later record with the same number replaces the earlier one.
        _levels[level->number] = level;
    }
}

void LevelsModel::loadLocks(const Value& data) {
    _locks.clear();
    if (!MapScreen::ENABLE_MAP_LOCKS)
        return;
    for (const Value& entry : data.items()) {
        LockVO& lock = _locks.emplace_back(fromValue<LockVO>(entry));
        lock.lockNo = entry["id"].toInt();
        lock.levelNo = entry["level"].toInt();
    }
}

void LevelsModel::loadChests(const Value& data) {
    _chests.clear();
    for (const Value& row : data.items()) {
        _chests.push_back({.chestNo = row[0].toInt(),
                           .stars = row[1].toInt(),
                           .coins = row[2]["coins"].toInt(),
                           .cash = row[2]["cash"].toInt(),
                           .pos = chestPosition(row[3].toText()),
                           .map = row[4].toInt()});
    }
}

void LevelsModel::loadAnimations(const Value& data) {
    _animations.clear();
    for (const Value& entry : data.items())
        _animations[entry["id"].toText()] = fromValue<MapAnimationVO2>(entry);
}

void LevelsModel::parseLevel(LevelVO& level) {
    // A filled layout marks a level as parsed. The colours below are therefore gathered before the
    // first shuffle, while level.colors still holds the design.
    if (!level.layout.empty())
        return;
    level.layout = Serializer::deserializeLayout(level.layoutRaw);
    if (level.originalColors.empty())
        return;
    // Every colour digit of the layout joins the level's colours, the goal colours and the drawn ones before them.
    for (const std::vector<SlotVO>& row : level.layout)
        for (const SlotVO& slot : row)
            for (const int color : slot.colors())
                if (!ArrayUtil::arrayContainsValue(level.colors, color))
                    level.colors.push_back(color);
    // Takes the enlarged list over as the design: colours 1 and 3 with a 4 found in the layout
    // become 1, 3 and 4, and colorsNum rises from 2 to 3.
    fillUpColors(level);
    level.colorsNum = static_cast<int>(level.colors.size());
}

void LevelsModel::createRandomColorsMap(int levelNo) {
    const Ref<LevelVO> level = getLevel(levelNo);
    if (!level)
        return;
    parseLevel(*level);

    level->shuffledColorsArray = ArrayUtil::shuffle(PLAY_COLORS);
    const std::vector<int>& shuffled = level->shuffledColorsArray;
    level->shuffledColorsMap.clear();
    level->colors.clear();
    // A layout may name more colours than there are to shuffle; those take the shuffled ones again, in turn.
    for (std::size_t i = 0; i < level->originalColors.size(); ++i) {
        const int designed = level->originalColors[i];
        // With designed colours 2 and 4 and a shuffle starting 5, 1, the attempt uses 5 and 1, and
        // the map sends 2 to 5 and 4 to 1. A sixth colour would get the first shuffled one again.
        level->colors.push_back(levelNo == FIXED_COLORS_LEVEL ? designed : shuffled[i % shuffled.size()]);
        level->shuffledColorsMap[designed] = level->colors.back();
    }

    for (TaskVO& task : level->tasks)
        prepareTask(task, *level);
    level->currentPresetColors.clear();
    for (const std::optional<int> preset : Serializer::splitNumbers(level->presetColors))
        level->currentPresetColors.push_back(level->mapColor(preset.value_or(0)));
}

void LevelsModel::splitMoves(int afterLevelNo) {
    // The percentage is tested first, so a call made while it is 0 does not use up the single run.
    // The flag keeps a second call from cutting the shots again.
    if (movesSplitPercent == 0 || std::exchange(_movesSplit, true))
        return;
    for (const auto& [number, level] : _levels) {
        if (number <= afterLevelNo)
            continue;
        if (level->buyerMoves > 0)
            level->bubbles = level->buyerMoves;
        else
            level->bubbles -= std::min(movesSplitMax, roundToInt(level->bubbles * movesSplitPercent / 100));
    }
}

Ref<LevelVO> LevelsModel::getLevel(int levelNo) const {
    const auto found = _levels.find(levelNo);
    return found == _levels.end() ? nullptr : found->second;
}

std::string LevelsModel::getMode(int levelNo) const {
    const Ref<LevelVO> level = getLevel(levelNo);
    return level ? level->mode : std::string();
}

std::vector<TaskVO> LevelsModel::getTasks(int levelNo) const {
    const Ref<LevelVO> level = getLevel(levelNo);
    return level ? level->tasks : std::vector<TaskVO>();
}

std::string LevelsModel::getModeTexture(int levelNo) const {
    const std::vector<TaskVO> tasks = getTasks(levelNo);
    // Only the first goal counts, and a type without an entry in the table gives an empty name.
    for (const auto& [taskType, icon] : TASK_ICONS)
        if (!tasks.empty() && tasks.front().taskType == taskType)
            return std::string(icon);
    return {};
}

int LevelsModel::getLevelThreshold(int threshold, int levelNo) const {
    const Ref<LevelVO> level = getLevel(levelNo);
    return level ? thresholdOf(*level, threshold) : 0;
}

int LevelsModel::getZoneId(int levelNo) const {
    const Value::List& lastLevels = Context::config()["ZONE_UNLOCK_LEVELS"].items();
    // Zones count from 0 and include their last level: with 20, 40 and 60, level 20 is in zone 0
    // and level 21 in zone 1. A level beyond 60 gives 3, the size of the list.
    const auto zone = std::ranges::find_if(lastLevels, [&](const Value& last) { return last.toInt() >= levelNo; });
    return static_cast<int>(zone - lastLevels.begin());
}

bool LevelsModel::isAllowedLevel(int levelNo) const {
    // With gates switched off, even a number outside the catalogue is allowed.
    if (!MapScreen::ENABLE_MAP_LOCKS)
        return true;
    const LockVO* gate = Context::profileModel().getMapLock();
    // The gate's own level is closed too: a gate at 30 lets level 29 through but not 30.
    return _levels.contains(levelNo) && (!gate || levelNo < gate->levelNo);
}

const LockVO* LevelsModel::getLock(int lockNo) const {
    return findBy(_locks, &LockVO::lockNo, lockNo);
}

const LockVO* LevelsModel::getLockByLevel(int levelNo) const {
    return findBy(_locks, &LockVO::levelNo, levelNo);
}

const ChestVO* LevelsModel::getChest(int chestNo) const {
    return findBy(_chests, &ChestVO::chestNo, chestNo);
}

} // namespace lumbrook
