/*
 * Evaluates small expressions and fills in the {expression} parts of longer texts. Values travel
 * as strings: the parser returns a string at every level and converts it to a number only where an
 * operator or function needs one, so colours and words can pass through. There is no syntax tree;
 * each part is computed as it is read, which makes random draws follow the reading order. Syntax
 * errors, unknown names and results that are not finite end in reject.
 */
#include "markup/Expression.h"

#include "Support.h"

namespace lumbrook::bake {

namespace {

constexpr double DEGREE = std::numbers::pi / 180;

/// Loosest first; within a level, an operator comes before those it starts with.
const std::vector<std::vector<std::string_view>> OPERATOR_LEVELS = {
    {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

// Angles are in degrees, so sin(90) is 1.
const std::map<std::string_view, double (*)(double)> UNARY_FUNCTIONS = {
    {"sin", [](double x) { return std::sin(x * DEGREE); }},
    {"cos", [](double x) { return std::cos(x * DEGREE); }},
    {"abs", [](double x) { return std::abs(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }}};

// Serves both operators and calls by name such as min(a, b). "==", "!=", "&&" and "||" are missing
// because they work on texts and are handled in apply() before the lookup. "%" is fmod, so it
// keeps fractions and the sign of the left side: -1 % 3 is -1.
const std::map<std::string_view, double (*)(double, double)> BINARY_FUNCTIONS = {
    {"+", [](double a, double b) { return a + b; }},
    {"-", [](double a, double b) { return a - b; }},
    {"*", [](double a, double b) { return a * b; }},
    {"/", [](double a, double b) { return a / b; }},
    {"%", [](double a, double b) { return std::fmod(a, b); }},
    {"<", [](double a, double b) -> double { return a < b; }},
    {">", [](double a, double b) -> double { return a > b; }},
    {"<=", [](double a, double b) -> double { return a <= b; }},
    {">=", [](double a, double b) -> double { return a >= b; }},
    {"min", [](double a, double b) { return std::min(a, b); }},
    {"max", [](double a, double b) { return std::max(a, b); }}};

/// A recursive-descent evaluator.
class Evaluator {
public:
    // Keeps views and references only, so the text, the variables and the generator must outlive
    // the evaluator.
    Evaluator(std::string_view text, const Variables& variables, SeededRandom& random)
        : _whole(text), _rest(text), _variables(variables), _random(random) {}

    std::string result() {
        std::string value = binary(0);
        // Leftover text is an error: "2 3" reads the 2 and is rejected for the 3.
        if (!trimmed(_rest).empty())
            rejectSyntax();
        return value;
    }

private:
    [[noreturn]] void rejectSyntax() const { reject("cannot read the expression \"{}\"", _whole); }

    // Catches division by zero, the root of a negative number and overflow here, before "inf" or
    // "nan" can get into a text.
    std::string finite(double number) const {
        if (!std::isfinite(number))
            reject("\"{}\" has no finite value", _whole);
        return numberText(number);
    }

    bool take(std::string_view token) {
        // Leading blanks are dropped even when the token is not there, so callers can try one
        // token after another.
        takeWhile([](char c) { return c == ' '; });
        const bool found = _rest.starts_with(token);
        _rest.remove_prefix(found ? token.size() : 0);
        return found;
    }

    void expect(std::string_view token) {
        if (!take(token))
            rejectSyntax();
    }

    template <class Test>
    std::string takeWhile(Test test) {
        std::string taken(_rest.begin(), std::ranges::find_if_not(_rest, test));
        _rest.remove_prefix(taken.size());
        return taken;
    }

    // Reads one level of precedence and leaves tighter operators to the next. "2+3*4" takes 2 at
    // the level of "+", gets 12 from the level of "*" and gives 14. The loop groups from the left,
    // so "10-4-3" is 6-3 = 3.
    std::string binary(std::size_t level) {
        if (level == OPERATOR_LEVELS.size())
            return operand();
        const auto& operators = OPERATOR_LEVELS[level];
        std::string left = binary(level + 1);
        while (true) {
            // take() consumes the token it finds, and the search stops there. That is why "<=" has
            // to stand before "<" in its level: otherwise "<" would match and leave the "="
            // behind.
            const auto found = std::ranges::find_if(operators, [this](std::string_view token) { return take(token); });
            if (found == operators.end())
                return left;
            // The right side is read and computed even when the left side of "&&" or "||" already
            // decides, so an unknown name there is still an error.
            left = apply(*found, left, binary(level + 1));
        }
    }

    std::string apply(std::string_view operation, const std::string& left, const std::string& right) const {
        if (operation == "||" || operation == "&&")
            return numberText(operation == "||" ? isTrue(left) || isTrue(right) : isTrue(left) && isTrue(right));
        if (operation == "==" || operation == "!=") {
            // Equal texts match, and so do two numbers written differently, such as "1.0" and "1".
            // A number never equals a text that is not one.
            const bool equal = left == right || (asNumber(left) && asNumber(left) == asNumber(right));
            return numberText(equal == (operation == "=="));
        }
        return finite(BINARY_FUNCTIONS.at(operation)(numberOf(left), numberOf(right)));
    }

    std::string operand() {
        // A sign binds tighter than any binary operator and can be repeated.
        if (take("-"))
            return numberText(-numberOf(operand()));
        if (take("!"))
            return numberText(!isTrue(operand()));
        if (take("(")) {
            std::string value = binary(0);
            expect(")");
            return value;
        }
        if (take("'")) {
            // Quoted text keeps its blanks and has no escapes, so it cannot hold a single quote.
            std::string text = takeWhile([](char c) { return c != '\''; });
            expect("'");
            return text;
        }
        const std::string word =
            takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; });
        if (word.empty())
            rejectSyntax();
        return take("(") ? call(word) : lookUp(word);
    }

    std::string lookUp(const std::string& word) const {
        // A variable's value is returned as it is and not evaluated again.
        if (const auto variable = _variables.find(word); variable != _variables.end())
            return variable->second;
        // Colours and their shades pass through; they are resolved later.
        if (asNumber(word) || word.find_first_of(".#") != word.npos)
            return word;
        reject("there is no variable \"{}\"", word);
    }

    std::string call(const std::string& function) {
        std::vector<std::string> arguments;
        // Every argument is evaluated before the function is chosen, so both branches of "if" must
        // be valid and both draw their random numbers. At least one argument is needed, since an
        // empty one is a syntax error.
        do
            arguments.push_back(binary(0));
        while (take(","));
        expect(")");

        const std::size_t count = arguments.size();
        if (count == 1 && UNARY_FUNCTIONS.contains(function))
            return finite(UNARY_FUNCTIONS.at(function)(numberOf(arguments[0])));
        if (count == 2 && BINARY_FUNCTIONS.contains(function))
            return apply(function, arguments[0], arguments[1]);
        if (count == 2 && function == "rand")
            return finite(std::lerp(numberOf(arguments[0]), numberOf(arguments[1]), _random.real()));
        // The position wraps round: letter('abc', 4) takes 4 % 3 = 1 and gives "b". An empty text
        // falls through to the rejection, which avoids a remainder by zero.
        if (count == 2 && function == "letter" && !arguments[0].empty())
            return {arguments[0][static_cast<std::size_t>(std::abs(numberOf(arguments[1]))) % arguments[0].size()]};
        if (count == 3 && function == "if")
            return arguments[isTrue(arguments[0]) ? 1 : 2];
        // The first argument chooses among the others, counted from 0 and wrapping round: pick(5,
        // 'a', 'b', 'c') takes 5 mod 3 = 2 and gives "c". Fractions are cut off and the sign is
        // ignored.
        if (count > 1 && function == "pick")
            return arguments[1 + static_cast<std::size_t>(std::fmod(std::abs(numberOf(arguments[0])), count - 1))];
        reject("there is no function \"{}\" of {} arguments", function, count);
    }

    std::string_view _whole;
    std::string_view _rest;
    const Variables& _variables;
    SeededRandom& _random;
};

} // namespace

std::string evaluate(std::string_view expression, const Variables& variables, SeededRandom& random) {
    return Evaluator(expression, variables, random).result();
}

std::string substitute(std::string_view text, const Variables& variables, SeededRandom& random) {
    std::string result;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        // An expression ends at the first closing brace, even one inside quotes, so braces cannot
        // be nested.
        const std::size_t close = text.find('}', open);
        if (close == text.npos)
            reject("a brace is left open in \"{}\"", text);
        result += text.substr(0, open);
        result += evaluate(text.substr(open + 1, close - open - 1), variables, random);
        // The search goes on behind the brace, so a result that itself contains braces is not
        // expanded again.
        text.remove_prefix(close + 1);
    }
    return result += text;
}

bool isTrue(std::string_view value) {
    // Empty text and zero in any notation are false. Text that is not a number is true, because an
    // empty optional differs from 0.0.
    return !value.empty() && asNumber(value) != 0.0;
}

} // namespace lumbrook::bake
