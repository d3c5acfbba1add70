/*
 * Turns a clip's markup into a flat list of parts with one pose per part and frame. Composing
 * first lays the sequences end to end, then walks the nested elements, adding a group or a picture
 * for each and asking Movement to shape its poses sequence by sequence. Parts refer to their
 * parents by index, and a parent is added before its children, which readers of the list rely on.
 * The key is computed last, from the finished description, poses and pictures.
 */
#include "clips/Clip.h"

#include "clips/Movement.h"
#include "platform/data/Json.h"

namespace lumbrook::bake {

namespace {

constexpr double DEFAULT_FPS = 30;
constexpr double MOST_FRAMES = 3000;

/// A template's group counts as a part when there are parts in it.
bool isPart(const Element& element) {
    return element.tag == "part" || (element.tag == "g" && std::ranges::any_of(element.children, isPart));
}

/// A list of sequence names: separated by commas when there is one, since a name may hold blanks, else by blanks.
std::vector<std::string> sequenceList(std::string_view text) {
    if (text.find(',') == text.npos)
        return split(text);
    std::vector<std::string> names;
    for (const std::string& name : split(text, ","))
        if (std::string trimmedName = trimmed(name); !trimmedName.empty())
            names.push_back(std::move(trimmedName));
    return names;
}

// Frames count from 1 and run on through the sequences: "walk:10, run:20" gives walk 1 to 10 and
// run 11 to 30. A clip with "frames" gets a single sequence with an empty name.
std::vector<ClipSequence> sequencesOf(const Element& source) {
    if (source.has("frames") == source.has("sequences"))
        reject("a clip needs either \"frames\" or \"sequences\"");
    std::vector<ClipSequence> sequences;
    int last = 0;
    const auto add = [&](const std::string& name, double frames) {
        // Checked while the count is still a double, so that a huge number is refused before the
        // cast to int. The limit holds for the sum of the sequences, not for each one.
        if (frames < 1 || last + frames > MOST_FRAMES)
            reject("a clip has 1 to {} frames", MOST_FRAMES);
        const int first = last + 1;
        last += static_cast<int>(frames);
        sequences.push_back({name, first, last});
    };
    for (const std::string& entry : sequenceList(source.text("sequences", ""))) {
        const std::vector<std::string> halves = split(entry, ":");
        const std::string name = halves.empty() ? "" : trimmed(halves[0]);
        // Names must be unique because "in" and "on-" find a sequence by name alone.
        if (halves.size() != 2 || name.empty() || std::ranges::count(sequences, name, &ClipSequence::name))
            reject("\"{}\" should be a new name, a colon and a number of frames", entry);
        add(name, numberOf(halves[1]));
    }
    if (sequences.empty())
        add("", source.number("frames"));
    return sequences;
}

class Composer {
public:
    Composer(const Element& source, Clip& clip, SpriteBook& book, const Markup& markup)
        : _source(source), _clip(clip), _book(book), _markup(markup) {}

    // A picture without inner parts becomes one part. Otherwise a group takes the pose, and the
    // picture, if there is one, hangs from it as its first child, below the other children in
    // drawing order. Keeping them apart matters because the magnification put into a picture's
    // scale must not reach the inner parts.
    void addPart(const Element& element, int parent) {
        element.allowOnly("sprite icon size origin density at rotate scale alpha opacity pivot do in on-");
        const Art* art = artOf(element);
        const Point pivot = element.pair("pivot", {});
        std::vector<ClipPose> poses = located(element.where, [&] { return posesOf(element); });
        if (art && std::ranges::none_of(element.children, isPart)) {
            addPicture(*art, parent, pivot, std::move(poses));
            return;
        }
        // Taken before the part is added, so it is the index that the part is about to get, and
        // the children can use it as their parent.
        const int group = static_cast<int>(_clip.parts.size());
        _clip.parts.push_back({parent, nullptr, pivot, std::move(poses)});
        // The group already carries the movement and the pivot, so the picture gets default poses
        // and only its own origin as pivot.
        if (art)
            addPicture(*art, group, {}, std::vector<ClipPose>(_clip.frameCount));
        for (const Element& child : element.children | std::views::filter(isPart))
            addPart(child, group);
    }

    /// Fails on shapes where only parts may stand.
    void expectOnlyParts(const Element& element) const {
        for (const Element& child : element.children)
            if (!isPart(child) && child.tag != "defs" && !(child.tag == "g" && child.children.empty()))
                child.fail("shapes need a <part> with a size, and no sprite, around them");
    }

private:
    // Moves the art's magnification into the poses and divides the pivot by it, which leaves the
    // picture's size and place as they were. With a magnification of 2, an origin at 10 and no
    // further pivot, the stored pivot is 5 and a scale of 1 becomes 2.
    void addPicture(const Art& art, int parent, Point pivot, std::vector<ClipPose> poses) {
        for (ClipPose& pose : poses) {
            pose.scaleX *= static_cast<float>(art.magnification);
            pose.scaleY *= static_cast<float>(art.magnification);
        }
        _clip.parts.push_back({parent, &art, (art.origin + pivot) * (1 / art.magnification), std::move(poses)});
    }

    // Finds the named sprite, or makes an unnamed one from the shapes or icon inside the part. The
    // result may be null, which makes the part a plain group. The clip stores the pointer, so the
    // art has to stay in place in the book for as long as the clip is used.
    const Art* artOf(const Element& part) {
        if (part.has("sprite") || (!part.has("size") && !part.has("icon"))) {
            expectOnlyParts(part);
            if (part.has("size"))
                part.fail("a sprite has its own size; use \"scale\"");
            const Art* art = _book.find(part.text("sprite", ""));
            if (!art && part.has("sprite"))
                part.fail("there is no sprite \"{}\"", part.text("sprite"));
            return art;
        }
        Element sprite{.tag = "sprite", .attributes = {{"size", part.text("size")}}, .where = part.where};
        for (const char* attribute : {"origin", "density"})
            if (part.has(attribute))
                sprite.set(attribute, part.text(attribute));
        if (part.has("icon"))
            sprite.children.push_back(
                {.tag = "icon", .attributes = {{"name", part.text("icon")}}, .where = part.where});
        // Inner parts are left out because addPart adds them as parts of their own. The clip's own
        // definitions are copied in, since the shapes now stand in a separate sprite and could not
        // refer to them otherwise.
        std::ranges::remove_copy_if(part.children, std::back_inserter(sprite.children), isPart);
        std::ranges::copy_if(_source.children, std::back_inserter(sprite.children),
                             [](const Element& child) { return child.tag == "defs"; });
        return &_book.addUnnamed(std::move(sprite));
    }

    /// The sequence that an attribute "on-NAME" moves in. A blank cannot stand in an attribute's name, so for a name
    /// that no sequence has, each "_" in it stands for a blank.
    std::string sequenceOfAttribute(std::string_view name) const {
        std::string sequence(name);
        if (!std::ranges::count(_clip.sequences, sequence, &ClipSequence::name))
            std::ranges::replace(sequence, '_', ' ');
        return sequence;
    }

    void checkSequence(const std::string& name) const {
        if (!std::ranges::count(_clip.sequences, name, &ClipSequence::name))
            reject("the clip \"{}\" has no sequence \"{}\"", _clip.name, name);
    }

    // Gives one pose for each frame of the clip, sequence after sequence, so that the pose of
    // frame N stands at index N - 1. With sequences of 2 and 3 frames, indices 0 and 1 belong to
    // the first and 2 to 4 to the second.
    std::vector<ClipPose> posesOf(const Element& part) const {
        const std::string in = trimmed(part.text("in", ""));
        // One name that holds blanks needs no comma.
        const std::vector<std::string> shownIn =
            std::ranges::count(_clip.sequences, in, &ClipSequence::name) ? std::vector{in} : sequenceList(in);
        for (const std::string& sequence : shownIn)
            checkSequence(sequence);
        std::map<std::string, std::string> moves; // By sequence.
        for (const auto& [name, value] : part.attributes)
            if (name.starts_with(SEQUENCE_PREFIX)) {
                const std::string sequence = sequenceOfAttribute(name.substr(SEQUENCE_PREFIX.size()));
                checkSequence(sequence);
                moves[sequence] = value;
            }

        const Point at = part.pair("at", {});
        const Point scale = part.pair("scale", {1, 1});
        // The pose that each frame starts from before its movement is applied. Rotation is written
        // in degrees but kept in radians, and "opacity" counts only where "alpha" is absent.
        const ClipPose rest{static_cast<float>(at.x),
                            static_cast<float>(at.y),
                            static_cast<float>(scale.x),
                            static_cast<float>(scale.y),
                            static_cast<float>(part.number("rotate", 0) * std::numbers::pi / 180),
                            static_cast<float>(part.number("alpha", part.number("opacity", 1)))};
        std::vector<ClipPose> poses;
        for (const ClipSequence& sequence : _clip.sequences) {
            const auto own = moves.find(sequence.name);
            // An "on-" attribute replaces "do" for its sequence rather than adding to it.
            const Movement movement(own == moves.end() ? part.text("do", "") : own->second, _markup);
            const bool shown = shownIn.empty() || std::ranges::count(shownIn, sequence.name);
            const int length = sequence.last - sequence.first + 1;
            for (int frame = 0; frame < length; ++frame) {
                movement.apply(poses.emplace_back(rest), frame, length);
                // A part that is not shown in a sequence keeps its poses there with an alpha of 0,
                // as leaving them out would shift the poses of later frames. The alpha also hides
                // the parts inside it.
                poses.back().alpha *= shown;
            }
        }
        return poses;
    }

    const Element& _source;
    Clip& _clip;
    SpriteBook& _book;
    const Markup& _markup;
};

} // namespace

Clip Clip::compose(const Element& source, SpriteBook& book, const Markup& markup) {
    if (source.tag != "clip")
        source.fail("<{}> cannot stand at the top of a clip file", source.tag);
    source.allowOnly("name bundle fps frames sequences");
    Clip clip{.where = source.where,
              .name = source.text("name"),
              .fps = source.number("fps", DEFAULT_FPS),
              .sequences = located(source.where, [&] { return sequencesOf(source); })};
    if (clip.fps <= 0)
        source.fail("\"fps\" must be above 0");
    // There is at least one sequence here, as sequencesOf adds a nameless one when it has read no
    // others.
    clip.frameCount = clip.sequences.back().last;

    Composer composer(source, clip, book, markup);
    composer.expectOnlyParts(source);
    for (const Element& child : source.children | std::views::filter(isPart))
        composer.addPart(child, ClipPart::NO_PARENT);

    // The keys of the pictures are included because the description holds only their names, and a
    // redrawn sprite may keep its name.
    std::string contents = json::write(clip.description()) + clip.poseBytes();
    for (const Part& part : clip.parts)
        contents += part.art ? part.art->png.key : "";
    clip.key = fingerprint(contents);
    return clip;
}

// The position in the list of parts is what "parent" refers to, so the order must stay that of the
// poses. The nameless sequence is left out, and such a clip lists no sequences.
Value Clip::description() const {
    Value::List sequenceList;
    for (const ClipSequence& sequence : sequences)
        if (!sequence.name.empty())
            sequenceList.push_back(Value::list({sequence.name, sequence.first, sequence.last}));
    Value::List partList;
    for (const Part& part : parts)
        partList.push_back(Value::list({part.parent, part.art ? part.art->name : "", part.pivot.x, part.pivot.y}));
    return Value::object(
        {{"name", name}, {"fps", fps}, {"frames", frameCount}, {"sequences", sequenceList}, {"parts", partList}});
}

// Writes the poses as they lie in memory, part by part, so the layout of ClipPose is the file
// format. In a clip of 10 frames, the third part's first pose is number 20, counted from 0.
std::string Clip::poseBytes() const {
    std::string bytes;
    for (const Part& part : parts)
        bytes.append(reinterpret_cast<const char*>(part.poses.data()), part.poses.size() * sizeof(ClipPose));
    return bytes;
}

} // namespace lumbrook::bake
