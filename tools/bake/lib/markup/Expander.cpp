/*
 * Turns one source element into the finished elements it stands for. Each element passes through
 * the same steps: loops first, then "let", "if", attributes and children, and last a template
 * call, which expands the template's body in a scope of its own and wraps it in a group. Scopes
 * are handed down by value or const reference, so a variable reaches descendants but not siblings.
 * The random generator and the instance counter are shared by the whole run and start afresh at
 * each item, so the order of evaluation decides which random numbers an expression gets.
 */
#include "markup/Expander.h"

#include "markup/Expression.h"
#include "markup/Markup.h"

namespace lumbrook::bake {

namespace {

// Calls at depths 0 to 31 are expanded and one at depth 32 is rejected, which stops a template
// that uses itself.
constexpr int DEEPEST_TEMPLATE = 32;
constexpr double LONGEST_RANGE = 5000;
constexpr std::string_view CONTROLS = "for let if";
constexpr std::string_view ITEMS = "sprite clip sound music";
constexpr std::string_view GROUP_ATTRIBUTES = "at rotate scale opacity blur shadow outline tint saturate hue line fill "
                                              "stroke transform style id mask filter clip-path alpha pivot do in on- "
                                              "atlas bundle fps";

/// What an element can see where it stands.
struct Scope {
    Variables variables;
    // The children of the template call, already expanded in the caller's scope; null outside a
    // template.
    const std::vector<Element>* slot = nullptr;
    // The ids written in the template's body, which get the instance number as a suffix; null
    // outside a template.
    const std::vector<std::string>* privateIds = nullptr;
    int instance = 0;
    int depth = 0;
};

// Takes the ids as they are written, before expressions are worked out, because withPrivateIds
// compares them with unresolved values.
void collectIds(const Element& element, std::vector<std::string>& ids) {
    if (element.has("id"))
        ids.push_back(element.text("id"));
    for (const Element& child : element.children)
        collectIds(child, ids);
}

std::pair<std::string, std::string> splitBinding(const std::string& binding) {
    // Splits at the first colon, so the value may hold further colons.
    const std::size_t colon = binding.find(':');
    if (colon == binding.npos)
        reject("\"{}\" should read name:value", binding);
    return {trimmed(binding.substr(0, colon)), trimmed(binding.substr(colon + 1))};
}

class Expander {
public:
    explicit Expander(const Markup& markup) : _markup(markup) {}

    void expand(const Element& source, const Scope& scope, std::vector<Element>& into) {
        located(source.where, [&] {
            if (source.tag == "slot") {
                // The slot's content is copied without another expansion, since it was worked out
                // where the call stands. Outside a template a slot leaves nothing.
                if (scope.slot)
                    into.insert(into.end(), scope.slot->begin(), scope.slot->end());
            } else if (source.has("for")) {
                repeat(source, split(source.text("for"), ";"), scope, into);
            } else {
                expandOnce(source, scope, into);
            }
        });
    }

private:
    // Each loop extends every set of variables that the loops before it made, so a later loop can
    // use earlier names and the last one varies fastest. "x:1..2;y:1..x" gives (1,1), (2,1) and
    // (2,2).
    void repeat(const Element& source, const std::vector<std::string>& loops, const Scope& outer,
                std::vector<Element>& into) {
        std::vector<Variables> repeats{outer.variables};
        for (const std::string& loop : loops) {
            std::vector<Variables> combined;
            for (const Variables& variables : repeats)
                addRepeats(loop, variables, combined);
            repeats = std::move(combined);
        }
        Scope scope = outer;
        for (std::size_t index = 0; index < repeats.size(); ++index) {
            scope.variables = std::move(repeats[index]);
            // Counts from 0 across all the loops together, and hides the "index" of an enclosing
            // repeat.
            scope.variables["index"] = std::to_string(index);
            expandOnce(source, scope, into);
        }
    }

    void addRepeats(const std::string& loop, const Variables& variables, std::vector<Variables>& repeats) {
        const auto [nameList, rowList] = splitBinding(substitute(loop, variables, _random));
        const std::vector<std::string> names = split(nameList, ",");
        for (const std::string& row : rowsOf(rowList, variables)) {
            // A single name takes the whole row, blanks included; several names need exactly one
            // value each.
            const std::vector<std::string> values = names.size() == 1 ? std::vector{row} : split(row);
            if (values.size() != names.size())
                reject("the row \"{}\" does not fit \"{}\"", row, nameList);
            Variables& bound = repeats.emplace_back(variables);
            for (std::size_t column = 0; column < names.size(); ++column)
                bound[names[column]] = values[column];
        }
    }

    std::vector<std::string> rowsOf(const std::string& list, const Variables& variables) {
        std::vector<std::string> rows;
        for (const std::string& row : split(list, ",")) {
            const std::size_t dots = row.find("..");
            // A row with a blank in it is a plain row even if it contains "..", so a range must be
            // written without blanks.
            if (dots == row.npos || row.find(' ') != row.npos) {
                rows.push_back(row);
                continue;
            }
            const double first = numberOf(evaluate(row.substr(0, dots), variables, _random));
            const double last = numberOf(evaluate(row.substr(dots + 2), variables, _random));
            if (last - first > LONGEST_RANGE)
                reject("the range {} is too long", row);
            // Steps by one from the first value: "2..4" gives 2, 3, 4 and "0.5..2" gives 0.5, 1.5.
            // A range that runs downwards gives no rows, so its element vanishes.
            for (int step = 0; step <= last - first; ++step)
                rows.push_back(numberText(first + step));
        }
        return rows;
    }

    // The scope is a copy, so what is bound here is seen by the element's attributes and children
    // and ends with it.
    void expandOnce(const Element& source, Scope scope, std::vector<Element>& into) {
        // Must come before anything is evaluated, because it reseeds the generator that the
        // expressions draw from.
        if (isOneOf(source.tag, ITEMS))
            startItem(source, scope);
        // Bindings are worked out from left to right, so each can use those before it, and "if"
        // can use them all.
        for (const std::string& binding : split(source.text("let", ""), ";")) {
            const auto [name, expression] = splitBinding(binding);
            scope.variables[name] = valueOf(expression, scope);
        }
        // Leaves before the attributes and children are resolved, so a skipped element draws no
        // random numbers for them and cannot fail on them.
        if (source.has("if") && !isTrue(valueOf(source.text("if"), scope)))
            return;

        Element element{.tag = source.tag, .where = source.where};
        for (const auto& [name, value] : source.attributes)
            if (!isOneOf(name, CONTROLS))
                element.attributes.emplace_back(name, resolve(withPrivateIds(name, value, scope), scope));
        // W and H come from the resolved size, so the children see this element's size while its
        // own attributes still saw that of the element around it.
        if (isOneOf(element.tag, "sprite part svg g") && element.has("size")) {
            scope.variables["W"] = numberText(element.pair("size").x);
            scope.variables["H"] = numberText(element.pair("size").y);
        }
        // The children are expanded before a template is applied, so they use the caller's
        // variables and can serve as the slot's content.
        for (const Element& child : source.children)
            expand(child, scope, element.children);

        if (const Element* pattern = _markup.findTemplate(source.tag))
            into.push_back(instantiate(*pattern, element, scope));
        else if (isBuiltIn(source.tag))
            into.push_back(std::move(element));
        else
            reject("<{}> is neither an element nor a template", source.tag);
    }

    /// An item must not depend on those before it, or one edit would change, and bake again, the rest of its file.
    void startItem(const Element& source, const Scope& scope) {
        std::string identity = source.text("name", source.text("file", ""));
        // The name is taken unresolved, so copies made by "for" would share a seed without their
        // variables' values. Bindings from the item's own "let" are not in yet.
        for (const auto& [name, value] : scope.variables)
            identity += value;
        // Fifteen hexadecimal digits are 60 bits, which fit the 64 bits that stoull returns.
        _random = SeededRandom(std::stoull(fingerprint(identity).substr(0, 15), nullptr, 16));
        _instances = 0;
    }

    // Text that is one single {expression} is final once substituted; anything else is evaluated
    // as a whole. With w = 8, "w/2" gives 4, "{w}/2" becomes "8/2" and then 4, and "{w}" stays
    // "8". Evaluating that last form again would reject a result that is a plain word.
    std::string valueOf(const std::string& expression, const Scope& scope) {
        const bool inBraces = expression.find('{') != expression.npos;
        const std::string text = inBraces ? substitute(expression, scope.variables, _random) : expression;
        const bool isOneValue = inBraces && expression.rfind('{') == 0 && expression.ends_with('}');
        return isOneValue ? text : evaluate(text, scope.variables, _random);
    }

    Element instantiate(const Element& pattern, const Element& call, const Scope& outer) {
        if (outer.depth >= DEEPEST_TEMPLATE)
            reject("<{}> uses itself without end", call.tag);
        std::vector<std::string> ids;
        collectIds(pattern, ids);
        // A fresh scope: the template sees its own parameters and the inherited W and H, but no
        // other variable of the caller. The slot and the ids are pointers to the call and to a
        // local, which both outlast the expansion below.
        Scope scope{.slot = &call.children, .privateIds = &ids, .instance = ++_instances, .depth = outer.depth + 1};
        for (const char* inherited : {"W", "H"})
            if (outer.variables.contains(inherited))
                scope.variables[inherited] = outer.variables.at(inherited);
        // Every attribute of the template is a parameter with a default. Defaults are resolved in
        // the order written, so one can use the parameters before it.
        for (const auto& [name, fallback] : pattern.attributes)
            scope.variables[name] = call.has(name) ? call.text(name) : resolve(fallback, scope);

        Element group{.tag = call.tag, .where = call.where};
        // What the template does not take as a parameter goes to the group around its content. The
        // check runs while the group still bears the call's tag, so its message names the template
        // and not "g".
        std::ranges::copy_if(call.attributes, std::back_inserter(group.attributes),
                             [&](const auto& attribute) { return !pattern.has(attribute.first); });
        group.allowOnly(GROUP_ATTRIBUTES);
        group.tag = "g";
        try {
            for (const Element& child : pattern.children)
                expand(child, scope, group.children);
        } catch (const ContentError& error) {
            throw ContentError(fmt::format("{}\n  in <{}> at {}", error.what(), call.tag, call.where));
        }
        // A sprite or clip that a template makes belongs to the file that asked for it.
        for (Element& child : group.children)
            if (isOneOf(child.tag, ITEMS))
                child.where = call.where;
        return group;
    }

    // Keeps two uses of a template from sharing ids. In instance 3, the id "glow" becomes
    // "glow-3", a link to "#glow" becomes "#glow-3" and "url(#glow)" becomes "url(#glow-3)". The
    // closing bracket in the search keeps "glow" from matching "(#glow2)".
    static std::string withPrivateIds(const std::string& attribute, std::string value, const Scope& scope) {
        if (!scope.privateIds)
            return value;
        for (const std::string& id : *scope.privateIds) {
            const std::string suffix = fmt::format("-{}", scope.instance);
            if ((attribute == "id" && value == id) || (attribute.ends_with("href") && value == '#' + id))
                return value + suffix;
            replaceAll(value, "(#" + id + ')', "(#" + id + suffix + ')');
        }
        return value;
    }

    std::string resolve(const std::string& value, const Scope& scope) {
        std::string text = substitute(value, scope.variables, _random);
        constexpr std::string_view GLOSS = "gloss(";
        // "gloss(sea)" becomes "linear(sea.light, sea.body)". This must come first, since the loop
        // below replaces the shades it writes.
        if (const std::size_t at = text.find(GLOSS); at != text.npos && text.ends_with(')')) {
            const std::string family = text.substr(at + GLOSS.size(), text.size() - at - GLOSS.size() - 1);
            text.replace(at, text.npos, fmt::format("linear({0}.light, {0}.body)", family));
        }
        for (const std::string_view shade : {".light", ".body", ".dark"})
            for (std::size_t dot = text.find(shade); dot != text.npos; dot = text.find(shade)) {
                // The family's name starts after the nearest separator; without one, npos + 1
                // wraps to 0, the start of the text.
                const std::size_t start = text.find_last_of(" ,(:", dot) + 1;
                const std::string family = text.substr(start, dot - start);
                // A variable can hold the family: with tone = "sea", "tone.dark" asks the palette
                // for the dark shade of "sea". The palette's answer must not contain the shade's
                // name again, or this search would not end.
                const auto variable = scope.variables.find(family);
                text.replace(start, family.size() + shade.size(),
                             _markup.palette().shade(variable == scope.variables.end() ? family : variable->second,
                                                     shade.substr(1)));
            }
        return text;
    }

    const Markup& _markup;
    SeededRandom _random{0};
    int _instances = 0;
};

} // namespace

std::vector<Element> expand(const Element& root, const Markup& markup) {
    std::vector<Element> expanded;
    // A new Expander for each root keeps the generator and the counter private to it, so several
    // files can be expanded at once.
    Expander(markup).expand(root, {}, expanded);
    return expanded;
}

bool isBuiltIn(std::string_view tag) {
    return isOneOf(tag,
                   "g path circle ellipse rect box face inner opaque icon part draw inside line polygon polyline stop "
                   "defs use symbol "
                   "mask clipPath pattern filter linearGradient radialGradient svg sprite clips clip sounds sound "
                   "music voice slot") ||
           (tag.size() > 2 && tag.starts_with("fe") && std::isupper(static_cast<unsigned char>(tag[2])));
}

} // namespace lumbrook::bake
