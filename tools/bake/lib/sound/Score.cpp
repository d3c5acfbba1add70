/*
 * Reads the notes written in an element's attributes into voices of timed notes. Score::read works
 * out the length of a beat, then passes the piece and its descendants to addVoices, which makes a
 * voice of an attribute that is not a setting. A VoiceReader walks the text of that voice and
 * keeps a running time, so the order of the words is the order of the notes. Beats become seconds
 * on the way in, and nothing later needs the tempo.
 */
#include "sound/Score.h"

#include <map>

namespace lumbrook::bake {

namespace {

const std::map<std::string_view, int> PROGRAMS = {
    {"piano", 0},      {"celesta", 8},   {"glockenspiel", 9}, {"musicbox", 10},   {"vibraphone", 11}, {"marimba", 12},
    {"xylophone", 13}, {"bells", 14},    {"guitar", 24},      {"bass", 32},       {"pizzicato", 45},  {"harp", 46},
    {"timpani", 47},   {"strings", 48},  {"choir", 52},       {"trumpet", 56},    {"tuba", 58},       {"horn", 60},
    {"bassoon", 70},   {"clarinet", 71}, {"flute", 73},       {"panflute", 75},   {"whistle", 78},    {"ocarina", 79},
    {"pad", 89},       {"kalimba", 108}, {"steeldrum", 114},  {"woodblock", 115}, {"taiko", 116},     {"swell", 119},
    {"breath", 121},   {"wave", 122},    {"bird", 123},       {"applause", 126},  {"blast", 127}};

// For a drum the key picks the instrument, not the pitch. The woodblock is in both tables, and the
// attribute it stands in decides which one is used.
const std::map<std::string_view, int> DRUMS = {{"kick", 36},       {"stick", 37},    {"snare", 38},   {"clap", 39},
                                               {"hat", 42},        {"lowtom", 43},   {"tom", 47},     {"crash", 49},
                                               {"tambourine", 54}, {"splash", 55},   {"cowbell", 56}, {"bongo", 60},
                                               {"conga", 63},      {"shaker", 70},   {"guiro", 73},   {"claves", 75},
                                               {"woodblock", 76},  {"triangle", 81}, {"chimes", 84}};

constexpr int SOFT = 62;
constexpr int NORMAL = 92;
constexpr int LOUD = 118;
constexpr int HIGHEST_KEY = 127;
constexpr double LONGEST_SECONDS = 300;

// The place of a letter in OCTAVE is its semitone, with blanks for the black keys. C4 gives (4 +
// 1) * 12 + 0 = 60, F#4 gives 60 + 6 = 66 and Bb3 gives 48 + 11 - 1 = 58. A note of fewer than two
// characters counts as not found, which keeps the later tests from reading past its end.
int keyOf(std::string_view note) {
    constexpr std::string_view OCTAVE = "C D EF G A B";
    const std::size_t semitone = note.size() < 2 ? OCTAVE.npos : OCTAVE.find(note[0]);
    const int accidental = semitone == OCTAVE.npos ? 0 : (note[1] == '#') - (note[1] == 'b');
    if (semitone == OCTAVE.npos || note.size() != (accidental ? 3U : 2U) || note.back() < '0' || note.back() > '9')
        reject("\"{}\" is not a note", note);
    return (note.back() - '0' + 1) * 12 + static_cast<int>(semitone) + accidental;
}

/// Writes one voice's notes one after the other.
struct VoiceReader {
    Score::Voice& voice;
    double beat; // In seconds.
    // In beats, for notes that give no length of their own.
    double step;
    int transpose;
    // Where the next note starts, in seconds.
    double time;

    void read(std::string_view text) {
        for (const std::string& word : split(text, " \t\r\n|")) {
            if (!word.starts_with('(')) {
                readChord(word);
                continue;
            }
            // The last match closes the outermost group, so groups can be nested: "((C4)*2)*3"
            // reads "(C4)*2" three times, which makes six notes.
            const std::size_t close = word.rfind(")*");
            if (close == word.npos)
                reject("\"{}\" should read (notes)*count", word);
            // The passes share the running time, so they follow one another. A count of 0 or less
            // plays nothing, and 2.5 makes three passes.
            for (double count = numberOf(word.substr(close + 2)); count > 0; --count)
                read(word.substr(1, close - 1));
        }
    }

    // Takes a copy, since the accent marks are cut out before the names and the length are read.
    // With a beat of 0.5 s, "C4+E4:2!" gives two notes of 1 s that start together at velocity 118.
    void readChord(std::string word) {
        const int velocity = std::erase(word, '!') ? LOUD : std::erase(word, '?') ? SOFT : NORMAL;
        const std::size_t colon = word.find(':');
        const double length = (colon == word.npos ? step : numberOf(word.substr(colon + 1))) * beat;
        if (length <= 0 || time + length > LONGEST_SECONDS)
            reject("\"{}\" must have a length and end within {} seconds", word, LONGEST_SECONDS);
        // A "-" adds no note, but the time below still moves on, which makes it a rest. It moves
        // once for the whole chord.
        for (const std::string& name : split(word.substr(0, colon), "+"))
            if (name != "-")
                voice.notes.push_back(noteOf(name, length, velocity));
        time += length;
    }

    Score::Note noteOf(const std::string& name, double length, int velocity) const {
        if (!voice.program) {
            if (!DRUMS.contains(name))
                reject("there is no drum \"{}\"", name);
            // Drums take neither the transposition nor a slide.
            return {time, length, DRUMS.at(name), 0, velocity};
        }
        const std::size_t arrow = name.find('>');
        const int key = keyOf(name.substr(0, arrow));
        if (key + transpose < 0 || key + transpose > HIGHEST_KEY)
            reject("\"{}\" is out of range", name);
        // The slide is the distance between the two keys as written, as a transposition would move
        // both alike: "C4>G4" slides by 7 in any key.
        return {time, length, key + transpose, arrow == name.npos ? 0 : keyOf(name.substr(arrow + 1)) - key, velocity};
    }
};

// The settings are further attribute names to pass over, besides those that are settings on any
// element. Other names must be an instrument or "drums".
void addVoices(Score& score, const Element& element, const Element& piece, double beat, std::string_view settings) {
    for (const auto& [name, notes] : element.attributes) {
        if (isOneOf(name, settings) || isOneOf(name, "level pan step from repeat transpose"))
            continue;
        if (name != "drums" && !PROGRAMS.contains(name))
            element.fail("there is no instrument \"{}\"", name);
        // The reader below holds on to this voice, so no voice may be added before it is done, or
        // the reference could dangle.
        Score::Voice& voice = score.voices.emplace_back();
        voice.program = name == "drums" ? std::nullopt : std::optional(PROGRAMS.at(name));
        voice.level = element.number("level", 1);
        voice.pan = element.number("pan", 0);
        // The piece's own transposition is added to that of a child, but must not count twice when
        // the element is the piece itself.
        const double transpose =
            piece.number("transpose", 0) + (&element == &piece ? 0 : element.number("transpose", 0));
        VoiceReader reader{voice, beat, element.number("step", piece.number("step", 1)), static_cast<int>(transpose),
                           std::max(0.0, element.number("from", 0)) * beat};
        for (double count = element.number("repeat", 1); count > 0; --count)
            located(element.where, [&] { reader.read(notes); });
        // The longest voice sets the length, with the rests at its end included.
        score.length = std::max(score.length, reader.time);
    }
}

} // namespace

Score Score::read(const Element& source, double defaultTempo) {
    const double tempo = source.number("tempo", defaultTempo);
    if (tempo <= 0)
        source.fail("\"tempo\" must be above 0");
    // At a tempo of 120 a beat lasts 0.5 s.
    const double beat = 60 / tempo;
    Score score;
    addVoices(score, source, source, beat, "name tempo volume synch tail beats");
    // A std::function, because the lambda has to call itself to reach children at any depth. They
    // all take their defaults from the piece at the top.
    const std::function<void(const Element&)> addChildren = [&](const Element& parent) {
        for (const Element& child : parent.children) {
            if (!isOneOf(child.tag, "voice g"))
                child.fail("<{}> is not a <voice>", child.tag);
            addVoices(score, child, source, beat, "");
            addChildren(child);
        }
    };
    addChildren(source);
    // Also true when there are no voices at all, so a piece without instruments fails here like
    // one made of rests.
    if (std::ranges::all_of(score.voices, [](const Voice& voice) { return voice.notes.empty(); }))
        source.fail("there are no notes");
    if (source.has("beats")) {
        const double loop = source.number("beats") * beat;
        // The hundredth of a beat forgives rounding in the added lengths. At 120, 16 beats are 8
        // s, and a voice may end up to 8.005 s.
        if (score.length > loop + beat / 100 || loop > LONGEST_SECONDS)
            source.fail("a voice runs to beat {}, past the end", numberText(score.length / beat));
        // May be longer than the notes, which leaves a silence before the loop starts again.
        score.length = loop;
    }
    return score;
}

// Goes into the key of the sound's recipe, so a new field that changes the sound has to be written
// here too. Drums are -1, as 0 is the piano.
std::string Score::text() const {
    std::string text = numberText(length);
    for (const Voice& voice : voices) {
        text += fmt::format("|{} {} {}", voice.program.value_or(-1), voice.level, voice.pan);
        for (const Note& note : voice.notes)
            text += fmt::format(",{} {} {} {} {}", note.start, note.length, note.key, note.slide, note.velocity);
    }
    return text;
}

} // namespace lumbrook::bake
