/*
 * Translates a sprite's element tree into an SVG body and a list of the illustrations it needs.
 * One writer serves one sprite: it walks the tree recursively, returns the shapes as text, and
 * gathers gradients, clips and filters aside in a shared block of definitions that is put in front
 * at the end. The current size and density are members that change on the way into a nested sprite
 * or scaled group and are put back on the way out. Placing goes on the shape itself, or around its
 * filter when it has effects.
 */
#include "art/SvgWriter.h"

#include "markup/Palette.h"

namespace lumbrook::bake {

namespace {

constexpr std::string_view PLACING = "at rotate scale";
// These names must match those that effectsOf() handles. One missing here would have its element's
// transform applied twice, and one missing there would lose the transform.
constexpr std::string_view EFFECTS = "saturate hue tint outline shadow blur";
// Read by the writer or by SpriteBook and kept out of the SVG.
constexpr std::string_view OWN_ATTRIBUTES = "name size sprite w h";
// Sixteen draws may be nested; a seventeenth is taken for a sprite that draws itself.
constexpr int DEEPEST_DRAW = 16;
/// Illustrations are drawn larger than they are shown, at one of a few sizes, and shrunk into place.
constexpr double OVERSAMPLING = 1.5;
// Rounding up to steps lets similar uses share one picture: a need of 130 and one of 180 pixels
// both take 192.
constexpr int ILLUSTRATION_STEP = 64;
constexpr int LARGEST_ILLUSTRATION = 1024;
/// In a sprite of more square units than this, effects on simple shapes are confined to their surroundings, for speed.
constexpr double LARGE_AREA = 400 * 400;

struct Paint {
    std::string color;
    double opacity = 1;
};

std::string attribute(std::string_view name, std::string value) {
    // The ampersand goes first, or those brought in by the other two replacements would be escaped
    // again.
    replaceAll(value, "&", "&amp;");
    replaceAll(value, "<", "&lt;");
    replaceAll(value, "\"", "&quot;");
    return fmt::format(R"( {}="{}")", name, value);
}

std::vector<std::string> wordsOf(const Element& element, std::string_view name, std::string_view form) {
    std::vector<std::string> words = split(element.text(name));
    // Only the number of words is compared; the form itself is there for the message.
    if (words.size() != split(form).size())
        reject(R"({} should read "{}")", name, form);
    return words;
}

class SvgWriter {
public:
    SvgWriter(const Palette& palette, const SpriteSources& sprites, Point size, double density)
        : _palette(palette), _sprites(sprites), _isLarge(size.x * size.y > LARGE_AREA), _size(size), _density(density) {
    }

    Drawing drawingOf(const Element& sprite) && {
        // The shapes must be written first, because writing them is what fills the definitions.
        const std::string shapes = childrenOf(sprite.children);
        _drawing.body = fmt::format("<defs>{}</defs>{}", _definitions, shapes);
        return std::move(_drawing);
    }

private:
    std::string childrenOf(std::span<const Element> children) {
        std::string svg;
        for (const Element& child : children)
            svg += located(child.where, [&] { return placed(child); });
        return svg;
    }

    std::string placed(const Element& element) {
        // A button's face, a frame's inner area and a solid area are only noted for the atlas: they draw nothing.
        if (element.tag == "face" || element.tag == "inner" || element.tag == "opaque")
            return {};
        const Point scale = element.pair("scale", {1, 1});
        // Illustrations inside a scaled element need more pixels: at density 1.5, a scale of 2
        // asks for 3 pixels per unit. The larger axis decides, and a mirrored one counts by its
        // amount.
        const double outerDensity = std::exchange(_density, _density * std::max(std::abs(scale.x), std::abs(scale.y)));
        std::string svg = shapeOf(element);
        _density = outerDensity;

        if (const std::string primitives = effectsOf(element); !primitives.empty()) {
            // The confined region is measured in the shape's own box and reaches one and a half
            // times its size beyond each side. The fixed region also works for a shape whose box
            // has no width or height, where a share of the box would be nothing.
            const bool confined = _isLarge && isOneOf(element.tag, "icon circle box rect");
            const std::string_view region =
                confined ? R"(x="-1.5" y="-1.5" width="4" height="4")"
                         : R"(filterUnits="userSpaceOnUse" x="-5000" y="-5000" width="10000" height="10000")";
            // SVG filters work in linear light by default, which would shift the blended colours.
            const std::string filter =
                define("filter", fmt::format(R"({} color-interpolation-filters="sRGB")", region), primitives);
            // attributesOf() has left the transform off this shape, so it is added outside the
            // filter and applied once.
            svg = fmt::format(R"(<g filter="{}">{}</g>)", filter, svg);
            if (const std::string transform = transformOf(element); !transform.empty())
                svg = fmt::format("<g{}>{}</g>", attribute("transform", transform), svg);
        }
        return svg;
    }

    static std::string transformOf(const Element& element) {
        if (!element.has("at") && !element.has("rotate") && !element.has("scale"))
            return element.text("transform", "");
        const Point at = element.pair("at", {});
        const Point scale = element.pair("scale", {1, 1});
        // SVG applies such a list from right to left: a raw transform first, then scale, turn and
        // shift. With scale 2, a turn of 90 and a shift of 10, the point (1, 0) goes to (2, 0),
        // (0, 2) and finally (10, 2).
        return fmt::format("translate({} {}) rotate({}) scale({} {}) {}", at.x, at.y, element.number("rotate", 0),
                           scale.x, scale.y, element.text("transform", ""));
    }

    std::string shapeOf(const Element& element) {
        const std::string attributes = attributesOf(element);
        if (element.tag == "box") {
            // A box is centred on its place, and without measurements of its own it covers the
            // size of the sprite being written.
            const Point size{element.number("w", _size.x), element.number("h", _size.y)};
            const double radius = std::min({element.number("r", 0), size.x / 2, size.y / 2});
            return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}"{}/>)", -size.x / 2, -size.y / 2,
                               size.x, size.y, radius, attributes);
        }
        if (element.tag == "icon")
            return fmt::format("<g{}>{}</g>", attributes, iconOf(element));
        if (element.tag == "draw")
            return fmt::format("<g{}>{}</g>", attributes, spriteNamed(element.text("sprite")));
        if (element.tag == "inside") {
            if (element.children.empty())
                reject("<inside> needs a shape");
            const std::span<const Element> children = element.children;
            // The first child becomes the clip and is not painted; the others show only within it.
            const std::string outline = define("clipPath", "", childrenOf(children.first(1)));
            return fmt::format(R"(<g{}><g clip-path="{}">{}</g></g>)", attributes, outline,
                               childrenOf(children.subspan(1)));
        }
        if (isOneOf(element.tag, "sprite part clip"))
            reject("<{}> cannot stand inside a picture", element.tag);
        // Other tags go out under their own names, so plain SVG elements can be used as they are.
        return fmt::format("<{0}{1}>{2}</{0}>", element.tag, attributes, childrenOf(element.children));
    }

    std::string attributesOf(const Element& element) {
        std::string svg;
        bool hasEffects = false;
        // Attributes are sorted by name: effects are only noticed here, colours and lines are
        // translated, those of a part are refused, and unknown ones are copied as they stand.
        for (const auto& [name, value] : element.attributes) {
            if (isOneOf(name, EFFECTS))
                hasEffects = true;
            else if (isOneOf(name, "fill stroke stop-color flood-color"))
                svg += paintAttributes(name, value);
            else if (name == "line")
                svg += lineAttributes(element);
            else if (isOneOf(name, "do in alpha pivot"))
                reject("\"{}\" belongs on a <part>", name);
            else if (!isOneOf(name, PLACING) && !isOneOf(name, OWN_ATTRIBUTES) && name != "transform")
                svg += attribute(name, value);
        }
        // With effects the transform goes around them, so that they turn and scale with the shape.
        if (const std::string transform = transformOf(element); !hasEffects && !transform.empty())
            svg += attribute("transform", transform);
        return svg;
    }

    std::string lineAttributes(const Element& element) {
        // "3 gold/.5" gives a stroke 3 wide at half opacity. Without a fill of its own the shape
        // is set to none, as SVG would otherwise fill it black.
        const std::vector<std::string> words = wordsOf(element, "line", "width colour");
        return fmt::format(R"({} stroke-width="{}" stroke-linecap="round" stroke-linejoin="round"{})",
                           paintAttributes("stroke", words[1]), numberOf(words[0]),
                           element.has("fill") ? "" : R"( fill="none")");
    }

    std::string iconOf(const Element& icon) {
        // An icon without a size takes a square with the sprite's shorter side.
        const double side = std::min(_size.x, _size.y);
        const Point size = icon.pair("size", {side, side});
        // A size of 40 at density 1.5 wants 40 * 1.5 * 1.5 = 90 pixels, which is two steps, or
        // 128. The limit is itself a whole number of steps, so rounding up cannot pass it.
        const double wanted =
            std::min<double>(std::max(size.x, size.y) * _density * OVERSAMPLING, LARGEST_ILLUSTRATION);
        const int steps = std::max(1, static_cast<int>(std::ceil(wanted / ILLUSTRATION_STEP)));
        const Drawing::Illustration illustration{icon.text("name"), steps * ILLUSTRATION_STEP};
        _drawing.illustrations.insert(illustration);
        // The image behind the id measures one unit, so the scale is the icon's size.
        return fmt::format(R"svg(<use{} transform="scale({} {})"/>)svg", attribute("href", '#' + illustration.id()),
                           size.x, size.y);
    }

    std::string spriteNamed(const std::string& name) {
        const auto sprite = _sprites.find(name);
        if (sprite == _sprites.end())
            reject("there is no sprite \"{}\"", name);
        // The depth is lowered again after each draw, so it counts nesting and not how many
        // sprites are drawn side by side.
        if (++_drawDepth > DEEPEST_DRAW)
            reject("\"{}\" draws itself", name);
        // Boxes and icons without a size must follow the drawn sprite while its children are
        // written. The choice of filter region still goes by the outer sprite.
        const Point outerSize = std::exchange(_size, sprite->second.pair("size"));
        // Definitions are only appended, so everything from here on belongs to the drawn sprite.
        const std::size_t firstDefinition = _definitions.size();
        const std::string svg = childrenOf(sprite->second.children);
        _size = outerSize;
        --_drawDepth;

        // The ids of the other sprite's own making must not meet ours.
        std::string both = _definitions.substr(firstDefinition) + '\0' + svg;
        constexpr std::string_view ID = " id=\"";
        const std::string prefix = fmt::format("drawn{}-", ++_serial);
        // The search runs over the untouched svg while the replacements are made in the joined
        // text, so the position stays valid. Ids made by define() are numbered across the whole
        // writer and differ already.
        for (std::size_t at = svg.find(ID); at != svg.npos; at = svg.find(ID, at + 1)) {
            const std::string id = svg.substr(at + ID.size(), svg.find('"', at + ID.size()) - at - ID.size());
            // An id occurs where it is set, in a url reference and in a link. The characters
            // around it are matched too, so renaming "a" leaves "ab" alone.
            for (const auto& [before, after] : {std::pair{" id=\"", "\""}, {"(#", ")"}, {"href=\"#", "\""}})
                replaceAll(both, before + id + after, before + prefix + id + after);
        }
        // The null character separates the two texts: what stands before it goes back into the
        // definitions, and the rest is returned.
        _definitions.replace(firstDefinition, _definitions.npos, both, 0, both.find('\0'));
        return both.substr(both.find('\0') + 1);
    }

    /// Adds a definition and gives the reference to it.
    std::string define(std::string_view tag, std::string_view attributes, std::string_view content) {
        // The content is complete before this call, so any definitions it needed already have
        // their numbers, and the reference below names this one.
        _definitions += fmt::format(R"(<{0} id="auto{1}" {2}>{3}</{0}>)", tag, ++_serial, attributes, content);
        return fmt::format("url(#auto{})", _serial);
    }

    Paint paintOf(const std::string& text) const {
        // An opacity may follow a slash: "gold/.5" is gold at one half.
        const std::vector<std::string> pieces = split(text, "/");
        if (pieces.empty() || pieces.size() > 2)
            reject("\"{}\" is not a colour", text);
        const std::string& color = pieces[0];
        const double opacity = pieces.size() == 2 ? numberOf(pieces[1]) : 1;
        // The palette is asked first, so its names win over SVG colour words that are spelled the
        // same.
        if (_palette.has(color))
            return {_palette.shade(color, "body"), opacity};
        // Less the hash sign, the length is the number of digits: "#ff0" has 3.
        const bool isHex = color.starts_with('#') && isOneOf(std::to_string(color.size() - 1), "3 4 6 8") &&
                           color.find_first_not_of("0123456789abcdefABCDEF", 1) == color.npos;
        // Words are not compared with a list, so "none" passes, and so does a misspelt colour.
        const bool isWord = std::ranges::all_of(color, [](unsigned char c) { return std::isalpha(c); });
        if (!isHex && !isWord && !isOneOf(color.substr(0, color.find('(')), "url rgb rgba hsl hsla"))
            reject("\"{}\" is not a colour", text);
        return {color, opacity};
    }

    std::string paintAttributes(const std::string& name, const std::string& value) {
        if (value.starts_with("linear(") || value.starts_with("radial("))
            return attribute(name, gradientOf(value));
        const Paint paint = paintOf(value);
        // Only the part before the hyphen is kept: stop-color leads to stop-opacity, and fill,
        // which has no hyphen, to fill-opacity.
        const std::string opacityName = name.substr(0, name.find('-')) + "-opacity";
        return attribute(name, paint.color) +
               (paint.opacity == 1 ? "" : attribute(opacityName, numberText(paint.opacity)));
    }

    std::string gradientOf(const std::string& text) {
        if (!text.ends_with(')'))
            reject("\"{}\" should end with its bracket", text);
        const std::size_t open = text.find('(') + 1;
        // "linear(45: red, blue)" becomes "45" and the list of colours. The part before the colon
        // may be left out, which is why the stops are taken from the last piece.
        const std::vector<std::string> halves = split(text.substr(open, text.size() - open - 1), ":");
        if (halves.empty())
            reject("\"{}\" has no colours", text);
        const std::string stops = stopsOf(split(halves.back(), ","));

        if (text.starts_with("radial")) {
            // Centre and radius are shares of the painted shape's box, so the default circle just
            // touches its sides.
            const std::vector<std::string> circle = split(halves.size() > 1 ? halves[0] : ".5 .5 .5");
            if (circle.size() != 3)
                reject("\"{}\" should start with x, y and radius", text);
            return define(
                "radialGradient",
                fmt::format(R"(cx="{}" cy="{}" r="{}")", numberOf(circle[0]), numberOf(circle[1]), numberOf(circle[2])),
                stops);
        }
        const double angle = (halves.size() > 1 ? numberOf(halves[0]) : 90) * std::numbers::pi / 180;
        // The line runs through the middle of the box. The default of 90 degrees gives (0, 0.5),
        // so it goes from 0 at the top to 1 at the bottom; an angle of 0 goes from left to right.
        const Point half{std::cos(angle) / 2, std::sin(angle) / 2};
        return define("linearGradient",
                      fmt::format(R"(x1="{:.4f}" y1="{:.4f}" x2="{:.4f}" y2="{:.4f}")", 0.5 - half.x, 0.5 - half.y,
                                  0.5 + half.x, 0.5 + half.y),
                      stops);
    }

    std::string stopsOf(const std::vector<std::string>& stops) {
        std::string svg;
        for (std::size_t index = 0; index < stops.size(); ++index) {
            const std::vector<std::string> words = split(stops[index]);
            // Three stops fall at 0, 0.5 and 1. The lower limit of 1 avoids dividing by zero for a
            // single stop, which gets 0.
            const std::string evenly = numberText(index / std::max(1.0, stops.size() - 1.0));
            svg += fmt::format("<stop{}{}/>", attribute("offset", words.size() > 1 ? words[1] : evenly),
                               paintAttributes("stop-color", words[0]));
        }
        return svg;
    }

    /// Each step reads the result of the one before and leaves its own as "shape".
    std::string effectsOf(const Element& element) {
        // The order is fixed here, whatever the order of the attributes: the outline takes no
        // tint, the shadow falls from the outlined shape, and the blur softens everything.
        std::string steps;
        if (element.has("saturate"))
            steps += fmt::format(R"(<feColorMatrix type="saturate" values="{}"/>)", element.number("saturate"));
        if (element.has("hue"))
            steps += fmt::format(R"(<feColorMatrix type="hueRotate" values="{}"/>)", element.number("hue"));
        // An offset without a distance only gives the current result a name. The flood is then
        // laid on it where the shape is, and its opacity sets the strength of the tint.
        if (element.has("tint"))
            steps += fmt::format(R"(<feOffset result="shape"/><feFlood{}/><feComposite operator="atop" in2="shape"/>)",
                                 paintAttributes("flood-color", element.text("tint")));
        if (element.has("outline")) {
            // A blur, cut off sharply where it has nearly faded, grows the shape with round corners.
            const std::vector<std::string> words = wordsOf(element, "outline", "width colour");
            // Beyond a straight edge a blur has faded to 0.06 at about 1.55 deviations, which is
            // where the outline should end. A width of 3.1 gives a deviation of 2.
            const double deviation = numberOf(words[0]) / 1.55;
            // A wider blur fades more slowly and needs a steeper cut to keep the edge sharp. Here
            // the slope is 24 and the intercept 0.5 - 1.44 = -0.94, so an alpha of 0.06 becomes
            // 0.5.
            const double slope = std::max(12.0, 12 * deviation);
            steps += underlay(fmt::format(R"(<feGaussianBlur stdDeviation="{}"/><feComponentTransfer>)"
                                          R"(<feFuncA type="linear" slope="{}" intercept="{}"/></feComponentTransfer>)",
                                          deviation, slope, 0.5 - slope * 0.06),
                              words[1]);
        }
        if (element.has("shadow")) {
            const std::vector<std::string> words = wordsOf(element, "shadow", "dx dy blur colour");
            steps += underlay(fmt::format(R"(<feGaussianBlur stdDeviation="{}"/><feOffset dx="{}" dy="{}"/>)",
                                          numberOf(words[2]), numberOf(words[0]), numberOf(words[1])),
                              words[3]);
        }
        // Passed on as text, so two numbers, one for each axis, also work.
        if (element.has("blur"))
            steps += fmt::format("<feGaussianBlur{}/>", attribute("stdDeviation", element.text("blur")));
        return steps;
    }

    /// Puts a changed, coloured copy of the shape under it.
    std::string underlay(std::string_view change, const std::string& color) {
        // The shape is named, changed, and the result named "under". The flood keeps only the
        // alpha of that copy, so its colours do not matter, and the shape is laid on top. Later
        // steps may reuse both names, as a reference finds the latest result before it.
        return fmt::format(R"(<feOffset result="shape"/>{}<feOffset result="under"/><feFlood{}/>)"
                           R"(<feComposite operator="in" in2="under" result="under"/>)"
                           R"(<feComposite in="shape" in2="under"/>)",
                           change, paintAttributes("flood-color", color));
    }

    const Palette& _palette;
    const SpriteSources& _sprites;
    // Set once from the outermost sprite's area.
    bool _isLarge;
    // The size of the sprite whose children are being written, which may be a drawn one.
    Point _size;
    // Pixels per unit at the current depth, with the scales of the elements around it included.
    double _density;
    Drawing _drawing;
    std::string _definitions;
    // Counts both automatic ids and the prefixes of drawn sprites and is not reset, so no number
    // is used twice in a drawing.
    int _serial = 0;
    int _drawDepth = 0;
};

} // namespace

// Each call has its own writer and only reads the palette and the other sprites, which SpriteBook
// relies on when it describes sprites in parallel.
Drawing toDrawing(const Element& sprite, double density, const Palette& palette, const SpriteSources& sprites) {
    return SvgWriter(palette, sprites, sprite.pair("size"), density).drawingOf(sprite);
}

} // namespace lumbrook::bake
