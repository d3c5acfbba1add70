/*
 * Reads the shorthand for movements and applies it to poses. A text is split into layers, each
 * with optional prefixes for its time span, cycles and shift, and a body of either keys or a call
 * of a named motion, which is read into nested layers. Applying a layer turns the frame into a
 * time within its span or cycle, then reads one value per channel. Offsets add up and scales and
 * alphas multiply, so layers build on the pose they are given.
 */
#include "clips/Movement.h"

#include "markup/Expression.h"
#include "markup/Markup.h"

namespace lumbrook::bake {

namespace {

// Reading a motion constructs another Movement, so one that calls itself would never end without
// this limit.
constexpr int DEEPEST_MOTION = 8;
constexpr double PI = std::numbers::pi;

const std::map<std::string_view, Movement::Channel> CHANNELS = {
    {"x", Movement::X},       {"y", Movement::Y},       {"r", Movement::Turn}, {"s", Movement::Scale},
    {"sx", Movement::ScaleX}, {"sy", Movement::ScaleY}, {"a", Movement::Alpha}};

// Each maps the way from one key to the next, 0 to 1, to a share of the change in value. "back"
// and "elastic" go past 1 on the way, for instance to about 1.09 halfway through "back". "step"
// stays at 0, and the jump comes when valueAt reaches the next key.
const std::map<std::string_view, Movement::Ease> EASES = {
    {"smooth", [](double t) { return (1 - std::cos(t * PI)) / 2; }},
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return 1 - (1 - t) * (1 - t); }},
    {"back", [](double t) { return 1 + 2.7 * std::pow(t - 1, 3) + 1.7 * std::pow(t - 1, 2); }},
    {"elastic", [](double t) { return 1 - std::pow(1 - t, 3) * std::cos(t * 5 * PI); }},
    {"bounce", [](double t) { return 1 - std::pow(1 - t, 1.5) * std::abs(std::cos(t * t * 2.5 * PI)); }},
    {"step", [](double) { return 0.0; }}};

// The value that leaves a pose unchanged: 0 for what is added, 1 for what is multiplied. It relies
// on the channels X, Y and Turn being declared before Scale and the others after it.
double restOf(std::size_t channel) {
    return channel >= Movement::Scale ? 1 : 0;
}

std::pair<std::string, std::string> splitAssignment(const std::string& text) {
    const std::vector<std::string> sides = split(text, "=");
    if (sides.size() != 2)
        reject("\"{}\" should read name=value", text);
    return {sides[0], sides[1]};
}

} // namespace

Movement::Time Movement::Time::read(std::string_view text) {
    if (text.ends_with('%'))
        return {numberOf(text.substr(0, text.size() - 1)) / 100, true};
    return {numberOf(text), false};
}

Movement::Movement(std::string_view text, const Markup& markup, int depth) {
    for (const std::string& layerText : split(text, "|")) {
        Layer& layer = _layers.emplace_back();
        // Without a colon, rfind gives npos, and adding 1 wraps it to 0, so the whole text is the
        // body.
        const std::size_t bodyStart = layerText.rfind(':') + 1;
        const std::string body = trimmed(layerText.substr(bodyStart));
        if (!body.empty() && std::isalpha(static_cast<unsigned char>(body[0])))
            readMotion(body, markup, depth, layer);
        else
            for (const std::string& key : split(body, ","))
                readKey(key, layer);
        // Read after the body, because a motion sets its own number of cycles and a prefix such as
        // "x2" has to win over it.
        for (const std::string& word : split(layerText.substr(0, bodyStart), " :"))
            readPrefix(word, layer);

        // A lone key later than 0 would otherwise hold its value from the start. With a rest key
        // before it, "10 y=-5" glides from 0 to -5 over ten frames. The ease given here goes
        // unused, since a key's ease shapes the way towards it and nothing comes before this one.
        for (std::size_t channel = 0; channel < ChannelCount; ++channel)
            if (auto& track = layer.tracks[channel]; track.size() == 1 && track[0].time.value > 0)
                track.insert(track.begin(), {{}, restOf(channel), EASES.at("step")});
    }
}

void Movement::readPrefix(const std::string& word, Layer& layer) {
    if (const std::size_t dots = word.find(".."); dots != word.npos) {
        layer.from = Time::read(word.substr(0, dots));
        layer.to = Time::read(word.substr(dots + 2));
    } else if (word.starts_with('x')) {
        layer.cycles = numberOf(word.substr(1));
    } else if (word.starts_with('+')) {
        layer.shift = Time::read(word.substr(1));
        // A shift needs a cycle to wrap around in, so it makes the layer run as one cycle unless a
        // number of cycles is already set.
        layer.cycles = layer.cycles > 0 ? layer.cycles : 1;
    } else {
        reject("the prefix \"{}\" is none of from..to, xN and +shift", word);
    }
}

// Reads a time, assignments and an optional ease, as in "10 x=5 y=3 out". Each assignment adds a
// key to the track of its channel, so channels may have keys at different times.
void Movement::readKey(const std::string& text, Layer& layer) {
    std::vector<std::string> words = split(text);
    Ease ease = EASES.at("smooth");
    if (words.size() > 1 && EASES.contains(words.back())) {
        ease = EASES.at(words.back());
        words.pop_back();
    }
    const Time time = Time::read(words[0]);
    for (const std::string& word : words | std::views::drop(1)) {
        const auto [name, value] = splitAssignment(word);
        if (!CHANNELS.contains(name))
            reject("a key cannot set \"{}\"", name);
        std::vector<Key>& track = layer.tracks[CHANNELS.at(name)];
        // Percentages and frames cannot be compared until the length is known, so only keys of the
        // same kind are checked. Equal times are allowed and make a jump, as the later key wins
        // from that time on.
        if (!track.empty() && track.back().time.isFraction == time.isFraction && track.back().time.value > time.value)
            reject("the key \"{}\" is out of order", text);
        track.push_back({time, numberOf(value), ease});
    }
}

void Movement::readMotion(const std::string& call, const Markup& markup, int depth, Layer& layer) {
    const std::size_t open = call.find('(');
    const std::string name = call.substr(0, open);
    const Element* motion = markup.findMotion(name);
    if (!motion || (open != call.npos && !call.ends_with(')')))
        reject("there is no motion \"{}\"", call);
    if (depth >= DEEPEST_MOTION)
        reject("the motion \"{}\" uses itself", name);

    // The attributes of the motion serve as its parameters with their default values, and the
    // arguments of the call replace them before the keys are read.
    Variables parameters(motion->attributes.begin(), motion->attributes.end());
    for (const std::string& argument :
         split(open == call.npos ? "" : call.substr(open + 1, call.size() - open - 2), ",")) {
        const auto [parameter, value] = splitAssignment(argument);
        if (!parameters.contains(parameter))
            reject("the motion \"{}\" has no parameter \"{}\"", name, parameter);
        parameters[parameter] = value;
    }
    SeededRandom random;
    layer.cycles = motion->number("cycle", 0);
    layer.motion = Movement(substitute(motion->text("keys"), parameters, random), markup, depth + 1)._layers;
}

void Movement::apply(ClipPose& pose, int frame, int frameCount) const {
    // What runs once arrives on the last frame; a cycle arrives one later, where the loop starts again.
    for (const Layer& layer : _layers)
        applyLayer(layer, pose, frame, frameCount - 1, frameCount);
}

// The span is measured against "end" for a layer that runs once and against "cycleEnd" for one
// that cycles, unless it has an end of its own. Time may be negative before the span starts, in
// which case a track gives its first value.
void Movement::applyLayer(const Layer& layer, ClipPose& pose, double time, double end, double cycleEnd) {
    const bool cycles = layer.cycles > 0;
    const double from = layer.from.within(end);
    double length = std::max(0.0, (layer.to ? layer.to->within(end) : cycles ? cycleEnd : end) - from);
    time -= from;
    if (cycles && length > 0) {
        time = std::clamp(time, 0.0, length);
        // From here on, the length is that of one cycle. For 30 frames and "x2" it is 15, and
        // frame 20 falls at time 5 of the second cycle. The small addition keeps a rounding error
        // just below a whole cycle from showing its end instead of its start, and the max catches
        // the tiny negative rest this can leave.
        length /= layer.cycles;
        time += layer.shift.within(length);
        time = std::max(0.0, time - length * std::floor(time / length + 1e-9));
    } else if (layer.to) {
        time = std::min(time, length);
    }

    // Inner layers see one run or cycle of this layer as their whole length, so 100% in a motion
    // is the end of that cycle.
    for (const Layer& inner : layer.motion)
        applyLayer(inner, pose, time, length, length);
    const auto value = [&](Channel channel) {
        const std::vector<Key>& track = layer.tracks[channel];
        return static_cast<float>(track.empty() ? restOf(channel) : valueAt(track, time, length));
    };
    pose.x += value(X);
    pose.y += value(Y);
    pose.rotation += value(Turn) * static_cast<float>(PI / 180);
    pose.scaleX *= value(Scale) * value(ScaleX);
    pose.scaleY *= value(Scale) * value(ScaleY);
    // Clamped because an ease that overshoots can take the value outside 0 to 1.
    pose.alpha *= std::clamp(value(Alpha), 0.0F, 1.0F);
}

// Finds the first key after the given time and blends towards it from the one before. Before the
// first key and after the last, the nearest value holds. The key before is never later than the
// time and the next one is, so the division below cannot be by zero, even with two keys at the
// same time.
double Movement::valueAt(const std::vector<Key>& track, double time, double length) {
    const auto next = std::ranges::find_if(track, [&](const Key& key) { return key.time.within(length) > time; });
    if (next == track.begin())
        return next->value;
    const Key& previous = *std::prev(next);
    if (next == track.end())
        return previous.value;
    const double start = previous.time.within(length);
    return std::lerp(previous.value, next->value, next->ease((time - start) / (next->time.within(length) - start)));
}

} // namespace lumbrook::bake
