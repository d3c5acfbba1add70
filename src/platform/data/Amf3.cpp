/*
 * Turns a Value into AMF3 bytes and back. Writer walks the value depth first and appends to one
 * buffer; Reader takes its input from the front, and its read comes back to itself through
 * readShared and readInline for nested values. Repeats are shortened to the position of an earlier
 * entry, so both sides must number strings and traits in the same order, and Reader numbers the
 * shared kinds as well. One entry added, left out or read out of turn shifts the references after
 * it. The tables last for a single call, and data that cannot be handled ends in a DataError.
 */
#include "platform/data/Amf3.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

namespace lumbrook::amf3 {

namespace {

// A name's position is the byte that stands for it in the data, from 0 for Undefined to 17 for
// Dictionary, so the order must not change.
enum class Marker : std::uint8_t {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

// Integers and headers are 29 bits long, written in one to four bytes.
constexpr std::int32_t U29_RANGE = 1 << 29;
// Integers are 29-bit two's complement, from -268435456 to 268435455.
constexpr std::int32_t INTEGER_LIMIT = U29_RANGE / 2;

// The low bits of a header. Without INLINE, the rest of the header is an index into a table of earlier values.
constexpr std::uint32_t INLINE = 1;
// These bits are looked at only in an object's header that has INLINE set. The number of sealed
// members stands above them: 27, which is 16 + 8 + 2 + 1, announces inline, dynamic traits with
// one sealed member.
constexpr std::uint32_t INLINE_TRAITS = 2;
constexpr std::uint32_t EXTERNAL_TRAITS = 4;
constexpr std::uint32_t DYNAMIC_TRAITS = 8;
constexpr int SEALED_COUNT_SHIFT = 4;

class Writer {
public:
    Bytes take() { return std::move(_out); }

    void write(const Value& value, int depth) {
        if (depth > MAX_NESTING)
            throw DataError("The value is nested too deeply");
        switch (value.kind()) {
        case Value::Kind::Absent:
            return writeMarker(Marker::Undefined);
        case Value::Kind::Null:
            return writeMarker(Marker::Null);
        case Value::Kind::Boolean:
            return writeMarker(value.toBool() ? Marker::True : Marker::False);
        case Value::Kind::Number:
            return writeNumber(value.toNumber());
        case Value::Kind::Text:
            writeMarker(Marker::String);
            return writeString(value.toText());
        case Value::Kind::Date:
            writeMarker(Marker::Date);
            // A date's header holds nothing but the flag. Writer never refers back to a date, list
            // or object; one that occurs twice is written out twice.
            writeU29(INLINE);
            return writeDouble(value.toNumber());
        case Value::Kind::List:
            return writeList(value.items(), depth);
        case Value::Kind::Object:
            return writeObject(value.members(), depth);
        }
    }

private:
    void writeByte(std::uint64_t byte) { _out += static_cast<char>(byte); }
    void writeMarker(Marker marker) { writeByte(static_cast<std::uint8_t>(marker)); }

    // Each byte but the last has its top bit set and carries seven bits of the number, highest
    // first; a fourth byte carries eight, which makes 29. So 300 becomes 0x82 0x2c, that is 2 *
    // 128 + 44.
    void writeU29(std::size_t number) {
        if (number >= U29_RANGE)
            throw DataError("The value is too large");
        const bool isFourBytes = number >= 1 << 21;
        const std::size_t upper = number >> (isFourBytes ? 8 : 7);
        // A four-byte number needs all three leading bytes, even one without bits to carry.
        // 2097152 starts with a bare 0x80; without it the reader would take a later byte for the
        // end of a shorter number.
        for (int shift = 14; shift >= 0; shift -= 7) {
            if (isFourBytes || upper >> shift)
                writeByte((upper >> shift) | 0x80);
        }
        writeByte(number & (isFourBytes ? 0xff : 0x7f));
    }

    void writeDouble(double number) {
        for (int shift = 56; shift >= 0; shift -= 8)
            writeByte(std::bit_cast<std::uint64_t>(number) >> shift);
    }

    void writeNumber(double number) {
        // NaN and the infinities fail the range test and go out as doubles, which also keeps the
        // cast below within range. Negative zero equals 0 but would lose its sign as an integer.
        const bool isInteger = number >= -INTEGER_LIMIT && number < INTEGER_LIMIT && number == std::trunc(number) &&
                               !(number == 0 && std::signbit(number));
        writeMarker(isInteger ? Marker::Integer : Marker::Double);
        if (isInteger)
            writeU29(static_cast<std::int32_t>(number) & (U29_RANGE - 1));
        else
            writeDouble(number);
    }

    void writeString(const std::string& text) {
        if (!text.empty()) {
            // The size is taken before the insertion, so a new text gets the count of those before
            // it. Empty texts stay out of the table, as they do in Reader::readString; otherwise
            // the two would number differently.
            const auto [entry, isNew] = _strings.try_emplace(text, _strings.size());
            if (!isNew)
                return writeU29(entry->second << 1);
        }
        writeU29(text.size() << 1 | INLINE);
        _out += text;
    }

    void writeList(const Value::List& items, int depth) {
        writeMarker(Marker::Array);
        writeU29(items.size() << 1 | INLINE);
        // Ends the array's named members, of which there are none. Without it the first item's
        // bytes would be read as a name.
        writeString("");
        for (const Value& item : items)
            write(item, depth + 1);
    }

    void writeObject(const Value::Members& members, int depth) {
        writeMarker(Marker::Object);
        // An empty name ends the dynamic members, so a member of that name has to travel as a sealed one.
        const auto unnamed = members.find("");
        // The sealed member's value carries no name and has to follow the traits directly, ahead
        // of the dynamic members.
        writeTraits(unnamed != members.end());
        if (unnamed != members.end())
            write(unnamed->second, depth + 1);
        for (const auto& [name, member] : members) {
            if (!name.empty()) {
                writeString(name);
                write(member, depth + 1);
            }
        }
        writeString("");
    }

    void writeTraits(bool hasUnnamedMember) {
        // Objects come in two shapes, with and without an unnamed member. The shape written first
        // is number 0 and is referred to by header 1 from then on, the other by header 5.
        const auto [entry, isNew] = _traits.try_emplace(hasUnnamedMember, _traits.size());
        if (!isNew)
            return writeU29(entry->second << 2 | INLINE);
        writeU29((hasUnnamedMember ? 1 : 0) << SEALED_COUNT_SHIFT | DYNAMIC_TRAITS | INLINE_TRAITS | INLINE);
        writeString(""); // The class name.
        if (hasUnnamedMember)
            writeString("");
    }

    Bytes _out;
    std::unordered_map<std::string, std::size_t> _strings;
    std::map<bool, std::size_t> _traits;
};

/// Every value is charged against a budget, before it is made, by the memory that it takes with what holds it and
/// what the reader keeps of it; a reference costs as much as what it refers to. That bounds the memory of the result
/// and the work of anyone who later walks it, not just the reader's own.
class Reader {
public:
    explicit Reader(BytesView bytes) : _rest(bytes) {}

    std::size_t restSize() const { return _rest.size(); }

    Value read(int depth) {
        reach(depth);
        charge(VALUE_COST);
        const auto marker = static_cast<Marker>(readByte());
        switch (marker) {
        case Marker::Undefined:
            return {};
        case Marker::Null:
            return nullptr;
        case Marker::False:
        case Marker::True:
            return marker == Marker::True;
        case Marker::Integer: {
            const auto number = static_cast<std::int32_t>(readU29());
            // Restores the sign: 0x1fffffff is 536870911, and taking 536870912 away gives -1.
            return number < INTEGER_LIMIT ? number : number - U29_RANGE;
        }
        case Marker::Double:
            return readDouble();
        case Marker::String:
            return readString();
        default:
            if (marker > Marker::Dictionary)
                throw DataError(fmt::format("Unknown AMF3 marker {}", static_cast<int>(marker)));
            return readShared(marker, depth);
        }
    }

private:
    // A list grows by doubling its room, and holds its old room while it moves into the new: three places a value.
    static constexpr std::size_t GROWTH = 3;
    static constexpr std::size_t VALUE_COST = GROWTH * sizeof(Value);
    // A list or an object itself, with its allocation's share of the heap's bookkeeping.
    static constexpr std::size_t CONTAINER_COST = 96;
    // A member's node, besides its value: the tree's links, the name and the heap's bookkeeping.
    static constexpr std::size_t MEMBER_COST = 96;
    // A text longer than this is kept on the heap.
    static constexpr std::size_t SHORT_TEXT = 15;
    static constexpr std::size_t HEAP_BLOCK_COST = 32;
    /// A sparse array that is longer than this stays an object.
    static constexpr std::size_t MAX_SPARSE_LENGTH = 1 << 16;

    struct Traits {
        std::vector<BytesView> sealedNames;
        bool isDynamic = false;
    };
    // The cost is what the budget lost while the value was read, and the height is how many levels
    // it reaches below its own depth. Both are applied again at each reference.
    struct Shared {
        std::optional<Value> value; // Unset while it is being read.
        std::size_t cost = 0;
        int height = 0;
    };

    void charge(std::size_t cost) {
        _spent += cost;
        if (_spent > MAX_DECODED_BYTES)
            throw DataError("The AMF3 data is too large");
    }

    void reach(int depth) {
        if (depth > MAX_NESTING)
            throw DataError("The AMF3 data is nested too deeply");
        _deepest = std::max(_deepest, depth);
    }

    template <class T>
    static const T& lookUp(const std::vector<T>& table, std::size_t index) {
        if (index >= table.size())
            throw DataError("An AMF3 reference leads nowhere");
        return table[index];
    }

    BytesView readBytes(std::size_t count) {
        if (count > _rest.size())
            throw DataError("The AMF3 data is cut short");
        const BytesView bytes = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return bytes;
    }

    std::uint8_t readByte() { return static_cast<std::uint8_t>(readBytes(1).front()); }

    template <class Unsigned>
    Unsigned readBigEndian() {
        Unsigned number = 0;
        // The cast keeps a byte of 0x80 or more from being sign-extended where char is signed,
        // which would overwrite the bytes before it.
        for (const char byte : readBytes(sizeof(Unsigned)))
            number = number << 8 | static_cast<std::uint8_t>(byte);
        return number;
    }

    double readDouble() { return std::bit_cast<double>(readBigEndian<std::uint64_t>()); }

    std::uint32_t readU29() {
        std::uint32_t number = 0;
        for (int count = 0; count < 3; ++count) {
            const std::uint8_t byte = readByte();
            number = number << 7 | (byte & 0x7f);
            if (!(byte & 0x80))
                return number;
        }
        return number << 8 | readByte();
    }

    /// What a text takes as a value or a name of its own.
    void chargeText(std::size_t size) { charge(size > SHORT_TEXT ? size + HEAP_BLOCK_COST : 0); }

    // The table holds views of the input, which must therefore outlive the reader. The text is
    // charged outside the branch because a reference of a byte or two yields it in full again: a
    // text of 20 bytes costs 20 + 52 each time, one of 10 bytes costs 10.
    BytesView readString() {
        const std::uint32_t header = readU29();
        const BytesView text = header & INLINE ? readBytes(header >> 1) : lookUp(_strings, header >> 1);
        if (header & INLINE && !text.empty()) {
            charge(GROWTH * sizeof(BytesView));
            _strings.push_back(text);
        }
        charge(text.size());
        chargeText(text.size());
        return text;
    }

    /// Reads one of the kinds that later values can refer to, or such a reference.
    Value readShared(Marker marker, int depth) {
        const std::uint32_t header = readU29();
        if (!(header & INLINE)) {
            const Shared& shared = lookUp(_shared, header >> 1);
            if (!shared.value)
                throw DataError("An AMF3 value contains itself");
            // Without this, a list that holds the one below it twice, repeated over 30 levels,
            // would take few bytes but unfold to about a billion values.
            charge(shared.cost);
            reach(depth + shared.height);
            return *shared.value;
        }
        // The entry is made before the contents are read, since nested values take the numbers
        // after it and a reference back to it must be recognised. It is reached by index later
        // because the table may have moved by then.
        const std::size_t index = _shared.size();
        const std::size_t spentBefore = _spent;
        // Starts measuring afresh for this value; the reach at the end brings back the older
        // maximum. A value at depth 3 with contents down to 5 gets height 2, so a reference to it
        // at depth 7 reaches 9.
        const int deepestBefore = std::exchange(_deepest, depth);
        charge(GROWTH * sizeof(Shared));
        _shared.emplace_back();
        Value value = readInline(marker, header, depth + 1);
        _shared[index] = {value, _spent - spentBefore, _deepest - depth};
        reach(deepestBefore);
        return value;
    }

    Value readInline(Marker marker, std::uint32_t header, int childDepth) {
        const std::size_t count = header >> 1;
        if (marker != Marker::Date)
            charge(CONTAINER_COST);
        switch (marker) {
        case Marker::Date:
            return Value::Date{readDouble()};
        case Marker::Array:
            charge(CONTAINER_COST); // Its named members are gathered apart.
            return readArray(count, childDepth);
        case Marker::Object:
            return readObject(header, childDepth);
        case Marker::IntVector:
        case Marker::UintVector:
        case Marker::DoubleVector:
        case Marker::ObjectVector:
            return readVector(marker, count, childDepth);
        case Marker::Dictionary:
            return readDictionary(count, childDepth);
        default:
            // Held twice: as the value and as the reader's copy for references.
            charge(2 * count);
            chargeText(count);
            chargeText(count);
            return readBytes(count);
        }
    }

    void readNamedMembers(Value::Members& members, int depth) {
        // A name that comes again replaces the earlier value.
        for (BytesView name = readString(); !name.empty(); name = readString()) {
            charge(MEMBER_COST);
            members[std::string(name)] = read(depth);
        }
    }

    Value::List readItems(std::size_t count, int depth) {
        Value::List items;
        // Room is not reserved, as the count is only a claim: a header may announce 268435455
        // items with nothing behind it. Each item takes at least its marker byte, so such data
        // runs out and throws early.
        while (items.size() < count)
            items.push_back(read(depth));
        return items;
    }

    static std::optional<std::size_t> sparseIndex(const std::string& name) {
        std::size_t index = 0;
        // A name that is no number leaves index at 0. Turning the index back into text then
        // rejects it, along with spellings such as "07" or "1x", which would otherwise share a
        // place with "7" or "1".
        std::from_chars(name.data(), name.data() + name.size(), index);
        return index < MAX_SPARSE_LENGTH && std::to_string(index) == name ? std::optional(index) : std::nullopt;
    }

    Value readArray(std::size_t denseCount, int depth) {
        Value::Members named;
        readNamedMembers(named, depth);
        Value::List items = readItems(denseCount, depth);
        // One name that is not a usable index makes the whole array an object, with the dense
        // items under "0", "1" and so on. With no named members the test holds and the array stays
        // a list.
        if (!std::ranges::all_of(named, [](const auto& member) { return sparseIndex(member.first).has_value(); })) {
            for (std::size_t index = 0; index < items.size(); ++index)
                named[std::to_string(index)] = std::move(items[index]);
            return named;
        }
        for (auto& [name, member] : named) {
            const std::size_t index = *sparseIndex(name);
            if (index >= items.size()) {
                // Charged before the resize, because a short name can ask for up to 65536 places.
                // Two dense items and a member "5" pay for 6 - 2 = 4 more; places 2 to 4 keep
                // default values.
                charge((index + 1 - items.size()) * VALUE_COST);
                items.resize(index + 1);
            }
            items[index] = std::move(member);
        }
        return items;
    }

    Traits readTraits(std::uint32_t header) {
        if (!(header & INLINE_TRAITS))
            return lookUp(_traits, header >> 2);
        // The contents of such an object follow rules of its class, so there is no telling where
        // it ends.
        if (header & EXTERNAL_TRAITS)
            throw DataError("An AMF3 object has a format of its own");
        charge(GROWTH * sizeof(Traits));
        Traits traits{.isDynamic = (header & DYNAMIC_TRAITS) != 0};
        // Not used, but read through readString so that it takes its number in the string table.
        // The same goes for the class of a vector's items.
        readString(); // The class name.
        while (traits.sealedNames.size() < header >> SEALED_COUNT_SHIFT) {
            charge(GROWTH * sizeof(BytesView));
            traits.sealedNames.push_back(readString());
        }
        return _traits.emplace_back(std::move(traits));
    }

    Value readObject(std::uint32_t header, int depth) {
        const Traits traits = readTraits(header);
        Value::Members members;
        for (const BytesView name : traits.sealedNames) {
            // Traits are read once but may serve many objects, and each of those makes its own
            // nodes and copies of the names, so the names are charged for every object.
            charge(name.size() + MEMBER_COST);
            chargeText(name.size());
            members[std::string(name)] = read(depth);
        }
        if (traits.isDynamic)
            readNamedMembers(members, depth);
        return members;
    }

    Value readVector(Marker marker, std::size_t count, int depth) {
        readByte(); // Whether its length is fixed.
        if (marker == Marker::ObjectVector) {
            readString(); // The class of its items.
            return readItems(count, depth);
        }
        Value::List items;
        while (items.size() < count) {
            // These items are bare numbers of four or eight bytes without a marker. They bypass
            // read, so its depth check and charge are repeated here.
            reach(depth);
            charge(VALUE_COST);
            if (marker == Marker::DoubleVector)
                items.emplace_back(readDouble());
            else if (marker == Marker::UintVector)
                items.emplace_back(readBigEndian<std::uint32_t>());
            else
                items.emplace_back(static_cast<std::int32_t>(readBigEndian<std::uint32_t>()));
        }
        return items;
    }

    Value readDictionary(std::size_t count, int depth) {
        readByte(); // Whether its keys are weak.
        Value::Members members;
        for (std::size_t index = 0; index < count; ++index) {
            charge(MEMBER_COST);
            // The key needs a statement of its own: an assignment evaluates its right side first,
            // which would read the value before the key. Keys of any kind become text, and of
            // those with the same text the last one stays.
            const std::string key = read(depth).toText();
            members[key] = read(depth);
        }
        return members;
    }

    BytesView _rest;
    std::vector<BytesView> _strings;
    std::vector<Traits> _traits;
    std::vector<Shared> _shared;
    std::size_t _spent = 0;
    int _deepest = 0;
};

} // namespace

Bytes encode(const Value& value) {
    Writer writer;
    writer.write(value, 0);
    return writer.take();
}

// Bytes after the value are ignored here, while decodeWhole rejects them. Empty input throws in
// both, as there is no marker to read.
Value decode(BytesView bytes) {
    return Reader(bytes).read(0);
}

Value decodeWhole(BytesView bytes) {
    Reader reader(bytes);
    Value value = reader.read(0);
    if (const std::size_t rest = reader.restSize(); rest != 0)
        throw DataError(fmt::format("{} bytes follow the AMF3 value", rest));
    return value;
}

} // namespace lumbrook::amf3
