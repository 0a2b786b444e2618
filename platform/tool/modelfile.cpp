// Model and unit files: text in nested (object Kind "name" ...) forms (see FORMAT.md).
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <fcntl.h>
#include <sys/stat.h>
#include <unordered_map>
#include <unistd.h>

#include "platform/tool/element.h"
#include "platform/tool/nametable.h"
#include "platform/tool/units.h"
#include "platform/win/savefile.h"

namespace vemo {

namespace {

constexpr int kMaxDepth = 200;

// The field that names what an element refers to by unique id, or nullptr.
const char* RefKey(Kind k)
{
    switch (k) {
    case Kind::Class: return "assignedModule";
    case Kind::Role: return "owner";
    case Kind::Association: return "linkClass";
    case Kind::Visibility:
    case Kind::Has:
    case Kind::Inherit:
    case Kind::Uses: return "supplier";
    case Kind::Processor:
    case Kind::Device: return "connection";
    default: return nullptr;
    }
}
bool RepeatedRefs(Kind k)
{
    return k == Kind::Class || k == Kind::Processor || k == Kind::Device;
}

bool IsDiagram(Kind k)
{
    return k == Kind::ClassDiagram || k == Kind::ScenarioDiagram || k == Kind::ModuleDiagram ||
           k == Kind::DeploymentDiagram || k == Kind::StateDiagram;
}

enum Tok { tkEnd, tkOpen, tkClose, tkString, tkInt, tkWord };

struct Token {
    Tok kind = tkEnd;
    // A word or a string's value: a view into the file's text, or, for a string with escapes,
    // into the lexer's copy (good until the next such string).
    std::string_view text;
    long value = 0;   // an integer
    int line = 1;
};

struct ParseError {
    int line;
    std::string what;      // what was expected, and what was found instead
    bool expected = true;  // what is "expected ..."; else it is the whole finding
};

// What a byte of the file starts (or, for cWord and cDigit, continues) outside a string.
enum CharClass : uint8_t { cOther, cSpace, cNewline, cComment, cOpen, cClose, cQuote, cNumber, cWord, cDigit };
constexpr std::array<uint8_t, 256> kCharClass = [] {
    std::array<uint8_t, 256> c{};
    c[' '] = c['\t'] = c['\r'] = cSpace;
    c['\n'] = cNewline;
    c[';'] = cComment;
    c['('] = cOpen;
    c[')'] = cClose;
    c['"'] = cQuote;
    c['-'] = cNumber;
    for (int ch = '0'; ch <= '9'; ++ch) c[static_cast<size_t>(ch)] = cDigit;
    for (int ch = 'A'; ch <= 'Z'; ++ch) c[static_cast<size_t>(ch)] = cWord;
    for (int ch = 'a'; ch <= 'z'; ++ch) c[static_cast<size_t>(ch)] = cWord;
    c['_'] = cWord;
    return c;
}();

// The bytes that go on a word: letters, digits and "_" (for the last few bytes of a file).
constexpr std::array<bool, 256> kWordTail = [] {
    std::array<bool, 256> tail{};
    for (size_t ch = 0; ch < 256; ++ch) tail[ch] = kCharClass[ch] == cWord || kCharClass[ch] == cDigit;
    return tail;
}();

// A file of some megabytes is some hundred thousand tokens, most of them indentation, field
// names, ids and short texts: the lexer goes by a table of character classes, and over
// indentation, words and texts eight bytes at a time. It works on a local pointer and keeps
// the error paths out of line, so that a token costs few instructions beyond its bytes.
class Lexer {
public:
    Lexer(const char* data, size_t size) : m_p(data), m_end(data + size) {}

    // Fills t with the next token (only the members its kind uses).
    void Next(Token& t)
    {
        const char* p = m_p;
        for (;;) {
            if (p == m_end) {
                m_p = p;
                t.line = m_line;
                t.kind = tkEnd;
                return;
            }
            const unsigned char ch = static_cast<unsigned char>(*p);
            switch (kCharClass[ch]) {
            case cSpace:
                p = SkipSpaces(p + 1);
                continue;
            case cNewline: // most lines begin with indentation
                ++m_line;
                p = SkipSpaces(p + 1);
                continue;
            case cComment: { // a comment runs to the end of the line
                const void* nl = std::memchr(p, '\n', static_cast<size_t>(m_end - p));
                p = nl ? static_cast<const char*>(nl) : m_end;
                continue;
            }
            case cOpen:
                m_p = p + 1;
                t.line = m_line;
                t.kind = tkOpen;
                return;
            case cClose:
                m_p = p + 1;
                t.line = m_line;
                t.kind = tkClose;
                return;
            case cQuote:
                t.line = m_line;
                t.kind = tkString;
                t.text = ReadString(p + 1);
                return;
            case cNumber:
            case cDigit:
                t.line = m_line;
                t.kind = tkInt;
                t.value = ReadInt(p);
                return;
            case cWord: {
                const char* end = WordEnd(p + 1);
                m_p = end;
                t.line = m_line;
                t.kind = tkWord;
                t.text = std::string_view(p, static_cast<size_t>(end - p));
                return;
            }
            default:
                BinaryData(ch);
            }
        }
    }

private:
    // Out of line, as the escapes below, so that the common tokens' path stays short.
    [[noreturn, gnu::noinline, gnu::cold]] void BinaryData(unsigned char ch)
    {
        throw ParseError{m_line, "found binary data (byte 0x" + Hex(ch) + ") where a form, a field or a value was expected",
                         false};
    }
    static std::string Hex(unsigned char ch)
    {
        char b[3];
        std::snprintf(b, sizeof b, "%02X", ch);
        return b;
    }

    static constexpr uint64_t kOnes = 0x0101010101010101ull;
    static constexpr uint64_t kSpaces = kOnes * ' ';
    static constexpr uint64_t kHigh = kOnes * 0x80;
    static uint64_t Load8(const char* p)
    {
        uint64_t v;
        std::memcpy(&v, p, sizeof v);
        if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
        return v; // the first byte lowest
    }
    // Of eight bytes (the first lowest), the offset of the first that is not a space, or 8.
    static int NonSpace8(uint64_t x)
    {
        const uint64_t diff = x ^ kSpaces;
        return diff ? std::countr_zero(diff) / 8 : 8;
    }
    // Of eight bytes, about the offset of the first quotation mark, backslash, control character
    // or DEL, or 8: no such byte lies before it, but it may be a byte after which the byte by
    // byte look goes on. x ^ 0x02 turns '"' into 0x20 and keeps the control characters below
    // it, so that one test below 0x21 finds both; a zero byte in x ^ '\\' marks a backslash;
    // DEL is the byte that turns 0x80 with one added. Bytes of 0x80 and up never count. Where a
    // subtraction borrows or an addition carries the marks above may be false, not those below.
    static int Special8(uint64_t x)
    {
        const uint64_t quoteOrControl = x ^ (kOnes * 0x02);
        const uint64_t backslash = x ^ (kOnes * '\\');
        const uint64_t marks = (((quoteOrControl - kOnes * 0x21) & ~quoteOrControl) | ((backslash - kOnes) & ~backslash) |
                                ((x + kOnes) & ~x)) & kHigh;
        return marks ? std::countr_zero(marks) / 8 : 8;
    }
    // Of eight bytes, the offset of the first that is no letter, digit or "_", or 8. A byte below
    // 0x80 lies in [lo, hi] when adding 0x80 - lo sets its high bit and adding 0x7F - hi does not
    // (a letter's byte | 0x20 in [a, z]). A byte of 0x80 and up is no word byte; what it carries
    // into the bytes above it may make their marks false, but it comes before them.
    static int WordTail8(uint64_t x)
    {
        auto in = [](uint64_t v, unsigned lo, unsigned hi) { return (v + kOnes * (0x80 - lo)) & ~(v + kOnes * (0x7F - hi)); };
        const uint64_t word = (in(x, '0', '9') | in(x | kOnes * 0x20, 'a', 'z') | in(x, '_', '_')) & ~x & kHigh;
        const uint64_t other = ~word & kHigh;
        return other ? std::countr_zero(other) / 8 : 8;
    }

    // Past the spaces from p: most of a file is indentation.
    const char* SkipSpaces(const char* p) const
    {
        while (m_end - p >= 8) {
            const int n = NonSpace8(Load8(p));
            p += n;
            if (n < 8) return p;
        }
        while (p != m_end && *p == ' ') ++p;
        return p;
    }

    // Past the letters, digits and "_" from p.
    const char* WordEnd(const char* p) const
    {
        while (m_end - p >= 8) {
            const int n = WordTail8(Load8(p));
            p += n;
            if (n < 8) return p;
        }
        while (p != m_end && kWordTail[static_cast<unsigned char>(*p)]) ++p;
        return p;
    }

    // The text up to the closing quotation mark, from p just after the opening one: in place
    // when it holds no escape, else unescaped into m_text.
    std::string_view ReadString(const char* p)
    {
        const char* begin = p;
        // Eight bytes at a time up to the first byte that ends the string or needs a closer look.
        while (m_end - p >= 8) {
            const int n = Special8(Load8(p));
            p += n;
            if (n < 8) break;
        }
        for (; p != m_end; ++p) {
            const unsigned char ch = static_cast<unsigned char>(*p);
            if (ch == '"') {
                m_p = p + 1;
                return std::string_view(begin, static_cast<size_t>(p - begin));
            }
            if (ch == '\\' || (ch < 0x20 && ch != '\t') || ch == 0x7F) break;
        }
        return ReadEscaped(begin, p);
    }

    // Escapes, and the errors, the character by character way, from p on.
    [[gnu::noinline]] std::string_view ReadEscaped(const char* begin, const char* p)
    {
        m_text.assign(begin, static_cast<size_t>(p - begin));
        m_p = p;
        ReadString(m_text);
        return m_text;
    }

    void ReadString(std::string& out)
    {
        int start = m_line;
        for (;;) {
            if (m_p == m_end) throw ParseError{start, "a closing quotation mark, found the end of the file"};
            unsigned char ch = static_cast<unsigned char>(*m_p++);
            if (ch == '"') return;
            if (ch == '\n') throw ParseError{start, "a closing quotation mark before the end of the line"};
            if ((ch < 0x20 && ch != '\t') || ch == 0x7F)
                throw ParseError{m_line, "text, found binary data (byte 0x" + Hex(ch) + ") in a string"};
            if (ch != '\\') {
                out += static_cast<char>(ch);
                continue;
            }
            if (m_p == m_end) throw ParseError{start, "a closing quotation mark, found the end of the file"};
            char e = *m_p++;
            switch (e) {
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'x': {
                int v = 0;
                for (int i = 0; i < 2; ++i) {
                    int d = m_p == m_end ? -1 : HexDigit(*m_p);
                    if (d < 0) throw ParseError{m_line, "two hexadecimal digits after \\x"};
                    v = v * 16 + d;
                    ++m_p;
                }
                // A text ends at its first NUL wherever it is passed on: one inside would hide
                // what follows it, so it is refused as a raw one is.
                if (v == 0) throw ParseError{m_line, "text, found an escaped NUL (\\x00) in a string"};
                out += static_cast<char>(v);
                break;
            }
            default:
                throw ParseError{m_line, "one of \\\\ \\\" \\n \\t \\r \\xHH in a string"};
            }
        }
    }

    static int HexDigit(char c)
    {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    }

    // The number from p (a minus sign or a digit); few in a file, so out of line.
    [[gnu::noinline]] long ReadInt(const char* p)
    {
        bool neg = *p == '-';
        if (neg) ++p;
        if (p == m_end || *p < '0' || *p > '9') throw ParseError{m_line, "a digit after the minus sign"};
        long v = 0;
        while (p != m_end && *p >= '0' && *p <= '9') {
            if (v < 1000000) v = v * 10 + (*p - '0');
            ++p;
        }
        m_p = p;
        return neg ? -v : v;
    }

    const char* m_p;
    const char* m_end;
    int m_line = 1;
    std::string m_text; // the last string that held escapes
};

// "a package", "an attribute".
std::string WithArticle(const char* noun)
{
    return (std::strchr("aeioAEIO", noun[0]) ? "an " : "a ") + std::string(noun);
}

const char* Describe(const Token& t)
{
    switch (t.kind) {
    case tkEnd: return "the end of the file";
    case tkOpen: return "\"(\"";
    case tkClose: return "\")\"";
    case tkString: return "a string";
    case tkInt: return "a number";
    default: return "a word";
    }
}

// Whether a word read is `name`: the sizes, then the bytes, inline (every form and field asks,
// and a three-way compare of views is a call).
bool Is(std::string_view word, std::string_view name)
{
    return SameChars(word, name);
}

std::string Found(const Token& t)
{
    if (t.kind == tkWord) return "\"" + std::string(t.text) + "\"";
    return Describe(t);
}

class Parser {
public:
    Parser(const Instance& inst, const char* data, size_t size) : m_inst(inst), m_lex(data, size)
    {
        // An element takes some lines of text (the densest files known, some 176 bytes an
        // element): room without regrowing, and near enough that the lookup need not be made
        // smaller when it is handed over.
        m_uids.Reserve(size / 160);
        m_made.reserve(size / 128);
        Advance();
    }

    Ref<Element> ReadRoot(bool unit)
    {
        if (m_tok.kind == tkEnd)
            throw ParseError{m_tok.line, unit ? "a unit, found an empty file" : "a model, found an empty file"};
        Ref<Element> root = ReadForm(nullptr, 0);
        if (!root) throw ParseError{m_rootLine, "an element form at the top"};
        if (unit ? root->kind != Kind::Category && root->kind != Kind::Subsystem : root->kind != Kind::Model)
            throw ParseError{m_rootLine, std::string(unit ? "(object Class_Category or (object SubSystem"
                                                          : "(object Model") +
                                             " at the top, found " + WithArticle(root->def().caption)};
        if (m_tok.kind != tkEnd) throw ParseError{m_tok.line, "the end of the file, found " + Found(m_tok)};
        // The elements came in model order unless some element's children came out of list
        // order, or parts were made up (they join at the ends of their lists).
        // Then, and when every element came with its id, the ids read are the model's lookup.
        const bool inModelOrder = root->kind == Kind::Model && !CompleteModel(*root) && m_inListOrder;
        ShareUids();
        if (inModelOrder) IndexSetKinds(*root, m_made);
        if (inModelOrder && m_allUidsRead) IndexSetUids(*root, m_uids);
        return root;
    }

    // The units named by a path, in file order.
    std::vector<Element*>& Units() { return m_units; }

private:
    void Advance() { m_lex.Next(m_tok); }

    void Expect(Tok kind, const char* what)
    {
        if (m_tok.kind != kind) throw ParseError{m_tok.line, std::string(what) + ", found " + Found(m_tok)};
    }

    std::string TakeString(std::string_view what)
    {
        if (m_tok.kind != tkString)
            throw ParseError{m_tok.line, "a string for " + std::string(what) + ", found " + Found(m_tok)};
        std::string s(m_tok.text);
        Advance();
        return s;
    }

    // A text of an element. One that many elements repeat (a stereotype, a type, a supplier name,
    // a reference) is kept once and shared by all of them. The texts go in the chunks of the
    // texts read, which stay while any text in them does; one that goes soon (`lasting` false)
    // gets a block of its own.
    Text TakeText(std::string_view what, bool shared, bool lasting = true)
    {
        if (m_tok.kind != tkString)
            throw ParseError{m_tok.line, "a string for " + std::string(what) + ", found " + Found(m_tok)};
        Text t;
        if (!shared) {
            t = m_texts.Make(m_tok.text);
        } else if (const SharedText* known = m_shared.Find(m_tok.text)) {
            t = known->key;
        } else {
            t = lasting ? m_texts.Make(m_tok.text) : Text(m_tok.text);
            m_shared.Get(t);
        }
        Advance();
        return t;
    }

    // A reference names an element by its unique id: it takes that id's own text, so that the
    // lookups match the two by the pointer alone. An id read later is taken by ShareUids.
    Text TakeRef(Element& e, std::string_view what)
    {
        if (m_tok.kind == tkString)
            if (const NameTable::Slot* id = m_uids.Find(m_tok.text)) {
                Advance();
                return id->key;
            }
        if (m_laterRefs.empty() || m_laterRefs.back() != &e) m_laterRefs.push_back(&e);
        return TakeText(what, true, false); // the id's own text takes its place when it is read
    }
    void ShareUids()
    {
        for (Element* e : m_laterRefs)
            for (size_t i = 0; i < e->refs.size(); ++i)
                if (const NameTable::Slot* id = m_uids.Find(e->refs[i])) e->refs.set(i, id->key);
    }

    short TakeShort(std::string_view what)
    {
        if (m_tok.kind != tkInt)
            throw ParseError{m_tok.line, "a number for " + std::string(what) + ", found " + Found(m_tok)};
        if (m_tok.value < -32768 || m_tok.value > 32767)
            throw ParseError{m_tok.line, "a number from -32768 to 32767 for " + std::string(what)};
        short v = static_cast<short>(m_tok.value);
        Advance();
        return v;
    }

    bool TakeBool(std::string_view what)
    {
        if (m_tok.kind != tkWord || (m_tok.text != "TRUE" && m_tok.text != "FALSE"))
            throw ParseError{m_tok.line, "TRUE or FALSE for " + std::string(what) + ", found " + Found(m_tok)};
        bool v = m_tok.text == "TRUE";
        Advance();
        return v;
    }

    // "(object Kind" has been read up to Kind; reads one form and returns it when it is an
    // element (the small forms fill `holder` instead).
    Ref<Element> ReadForm(Element* holder, int depth)
    {
        if (depth > kMaxDepth) throw ParseError{m_tok.line, "forms nested at most " + std::to_string(kMaxDepth) + " deep"};
        Expect(tkOpen, "\"(\"");
        int line = m_tok.line;
        if (depth == 0) m_rootLine = line;
        Advance();
        if (m_tok.kind != tkWord || !Is(m_tok.text, "object"))
            throw ParseError{m_tok.line, "\"object\" after \"(\", found " + Found(m_tok)};
        Advance();
        Expect(tkWord, "the kind of the form");
        const std::string_view kindName = m_tok.text;  // a word: in the file's text
        Advance();
        Kind kind;
        if (KindFromFileName(kindName, &kind)) return ReadElement(kind, line, depth);
        if (!holder) throw ParseError{line, "an element form, found the unknown form \"" + std::string(kindName) + "\""};
        if (kindName == "ExternalDocument") ReadExternalDocument(*holder);
        else if (kindName == "PropertySet") ReadPropertySet(*holder);
        else if (kindName == "EnumTable" && holder->kind == Kind::Model) ReadEnumTable(*holder);
        else if (kindName == "View" && IsDiagram(holder->kind)) ReadView(*holder);
        else throw ParseError{line, "a form that " + WithArticle(holder->def().caption) + " can hold, found \"" + std::string(kindName) + "\""};
        Expect(tkClose, "\")\" closing the form");
        Advance();
        return Ref<Element>();
    }

    void ReadExternalDocument(Element& e)
    {
        Expect(tkWord, "\"file\" or \"link\"");
        bool link = m_tok.text == "link";
        if (!link && m_tok.text != "file") throw ParseError{m_tok.line, "\"file\" or \"link\", found " + Found(m_tok)};
        Advance();
        std::string text = TakeString("the external document");
        auto& docs = e.ChangeExtras().extdocs;
        if (docs.size() >= static_cast<size_t>(kMaxItems)) TooMany(e, "external documents");
        docs.push_back(Make<ExternalDocument>(m_inst, &e, link, std::move(text)));
    }

    // Reads "(object KIND" of the next inner form of a property set or an enumeration; false
    // when no form follows.
    bool NextInnerForm(const char* kind, const char* in)
    {
        if (m_tok.kind != tkOpen) return false;
        Advance();
        if (m_tok.kind != tkWord || !Is(m_tok.text, "object")) throw ParseError{m_tok.line, "\"object\" after \"(\""};
        Advance();
        if (m_tok.kind != tkWord || m_tok.text != kind)
            throw ParseError{m_tok.line, "\"" + std::string(kind) + "\" in " + in + ", found " + Found(m_tok)};
        Advance();
        return true;
    }

    void ReadPropertySet(Element& e)
    {
        PropertySet set;
        set.name = TakeString("the property set's name");
        while (NextInnerForm("Property", "a property set")) {
            Property p;
            p.name = TakeString("the property's name");
            p.value = TakeString("the property's value");
            Expect(tkClose, "\")\" closing the property");
            Advance();
            if (set.props.size() >= static_cast<size_t>(kMaxItems)) TooMany(e, "properties in one set");
            set.props.push_back(std::move(p));
        }
        auto& sets = e.ChangeExtras().props;
        if (sets.size() >= static_cast<size_t>(kMaxItems)) TooMany(e, "property sets");
        sets.push_back(std::move(set));
    }

    void ReadView(Element& diagram)
    {
        auto v = Make<View>(m_inst, &diagram);
        static const char* const kGeometry[] = {"position1", "position2", "extent1", "extent2"};
        while (m_tok.kind == tkWord) {
            const std::string_view key = m_tok.text;
            int line = m_tok.line;
            Advance();
            if (key == "element") {
                v->pendingUid = TakeString(key);
                continue;
            }
            int g = 0;
            while (g < 4 && key != kGeometry[g]) ++g;
            if (g == 4) throw ParseError{line, "a field of a view, found the unknown field \"" + std::string(key) + "\""};
            v->geometry[g] = TakeShort(key);
        }
        if (v->pendingUid.empty()) throw ParseError{m_tok.line, "the element \"uid\" of the view"};
        auto& views = diagram.ChangeExtras().views;
        if (views.size() >= static_cast<size_t>(kMaxItems)) TooMany(diagram, "views");
        views.push_back(v);
    }

    void ReadEnumTable(Element& model)
    {
        Expect(tkWord, "the enumeration's name");
        EnumKind en;
        if (!EnumKindFromName(std::string(m_tok.text), &en)) throw ParseError{m_tok.line, "an enumeration's name, found " + Found(m_tok)};
        Advance();
        auto& tables = model.ChangeExtras().enumTables;
        if (tables.size() < eEnumCount) tables.resize(eEnumCount);
        auto& table = tables[en];
        table.clear();
        while (NextInnerForm("Entry", "an enumeration")) {
            short v = TakeShort("the entry's number");
            std::string name = TakeString("the entry's name");
            Expect(tkClose, "\")\" closing the entry");
            Advance();
            table.emplace_back(v, std::move(name));
        }
    }

    [[noreturn]] void TooMany(Element& e, const char* what) { TooMany(e, what, m_tok.line); }
    [[noreturn]] void TooMany(Element& e, const char* what, int line)
    {
        throw ParseError{line, "at most 32767 " + std::string(what) + " in the " + e.def().caption + " \"" + e.name +
                                         "\" (the tool counts in 16 bits)"};
    }

    Ref<Element> ReadElement(Kind kind, int line, int depth)
    {
        Ref<Element> e(new (kind) Element(m_inst, kind));
        m_made.emplace_back(e.get(), kind);
        const KindDef& d = e->def();
        int lastList = 0;
        if (m_tok.kind == tkString) {
            e->name = m_texts.Make(m_tok.text);
            Advance();
        }
        bool uidSeen = false;
        for (;;) {
            if (m_tok.kind == tkClose) {
                Advance();
                break;
            }
            if (m_tok.kind == tkOpen) {
                Ref<Element> child = ReadForm(e.get(), depth + 1);
                if (!child) continue;
                int list = ListFor(kind, child->kind);
                if (list < 0)
                    throw ParseError{m_childLine, "a form that " + WithArticle(d.caption) + " can hold, found \"" +
                                                      child->def().fileKind + "\""};
                if (static_cast<int>(e->lists[list].size()) >= d.lists[list].max) {
                    if (d.lists[list].max < kMaxItems)
                        throw ParseError{m_childLine, "at most " + std::to_string(d.lists[list].max) + " " +
                                                          d.lists[list].what + " in " + WithArticle(d.caption)};
                    TooMany(*e, d.lists[list].what, m_childLine);
                }
                if (list < lastList) m_inListOrder = false;
                lastList = list;
                child->parent = e.get();
                e->lists[list].push_back(std::move(child));
                continue;
            }
            if (m_tok.kind != tkWord)
                throw ParseError{m_tok.line, std::string("a field, a form or \")\" closing the ") + d.caption +
                                                 " begun on line " + std::to_string(line) + ", found " + Found(m_tok)};
            const std::string_view key = m_tok.text;  // a word: in the file's text
            int keyLine = m_tok.line;
            Advance();
            if (Is(key, "uid")) {
                e->uid = TakeText("uid", false);
                uidSeen = true;
                NameTable::Slot& id = m_uids.Get(e->uid);
                if (id.count != 0)
                    throw ParseError{keyLine, "a unique id of its own, found \"" + e->uid + "\" already given on line " +
                                                  std::to_string(id.count)};
                id.count = keyLine;
                id.first = e.get();
            } else if (Is(key, "stereotype")) {
                e->stereotype = TakeText(key, true);
            } else if (Is(key, "documentation")) {
                e->doc = TakeText(key, true);
            } else if (Is(key, "unit") && (kind == Kind::Category || kind == Kind::Subsystem)) {
                e->ChangeExtras().file = TakeString(key);
                if (!e->controlled) m_units.push_back(e.get());
                e->controlled = true;
                e->loaded = false;
            } else if (RefKey(kind) && Is(key, RefKey(kind))) {
                if (e->refs.size() >= static_cast<size_t>(kMaxItems)) TooMany(*e, "references");
                if (!RepeatedRefs(kind) && !e->refs.empty())
                    throw ParseError{keyLine, "one \"" + std::string(key) + "\" in " + WithArticle(d.caption)};
                e->refs.push_back(TakeRef(*e, key));
            } else {
                int f = 0;
                while (f < d.nFields && !Is(key, d.fields[f].key)) ++f;
                if (f == d.nFields)
                    throw ParseError{keyLine, "a field of " + WithArticle(d.caption) + ", found the unknown field \"" +
                                                  std::string(key) + "\""};
                switch (d.fields[f].type) {
                case fStr: e->Str(f) = TakeText(key, true); break;
                case fBool: e->Num(f) = TakeBool(key) ? 1 : 0; break;
                case fShort:
                case fEnum: e->Num(f) = TakeShort(key); break;
                }
            }
        }
        if (!uidSeen) {
            e->uid = FreshUid();
            m_allUidsRead = false;
        }
        if (kind == Kind::StateMachine && e->lists[L::SmDiagram].empty()) { // a machine always has its diagram
            e->Adopt(L::SmDiagram, NewElement(m_inst, Kind::StateDiagram, e->name));
            m_inListOrder = false;
        }
        m_childLine = line;
        return e;
    }

    // A hand-written model may leave out the parts every model has. Each part made up gets an id
    // from its name, not a fresh one, so two models that both leave it out still hold the same part
    // (an id the file gives elsewhere is never taken).
    // Whether any part was made up.
    bool CompleteModel(Element& m)
    {
        static const char* const kRootNames[] = {"Logical View", "Use Case View"};
        bool madeUp = false;
        while (m.lists[L::ModRootCategories].size() < 2) {
            m.Adopt(L::ModRootCategories, MadeUp(Kind::Category, kRootNames[m.lists[L::ModRootCategories].size()]));
            madeUp = true;
        }
        if (m.lists[L::ModRootSubsystem].empty()) {
            m.Adopt(L::ModRootSubsystem, MadeUp(Kind::Subsystem, "Component View"));
            madeUp = true;
        }
        if (m.lists[L::ModDeployment].empty()) {
            m.Adopt(L::ModDeployment, MadeUp(Kind::DeploymentDiagram, "Deployment View"));
            madeUp = true;
        }
        return madeUp;
    }

    Ref<Element> MadeUp(Kind kind, const char* name)
    {
        Ref<Element> e = NewElement(m_inst, kind, name);
        uint64_t hash = 14695981039346656037ull;  // FNV-1a of the name
        for (const char* c = name; *c; ++c) hash = (hash ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
        char text[17];
        std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(hash));
        if (!m_uids.Find(text)) {
            e->uid = text;
            m_uids.Get(e->uid);
        }
        return e;
    }

    const Instance& m_inst;
    Lexer m_lex;
    Token m_tok;
    TextChunks m_texts; // the texts read
    int m_rootLine = 1;
    int m_childLine = 1; // the line on which the element just read began
    // The unique ids read, each with its element and the line that gave it as its count (0 for
    // the ids of parts made up, which hold no element).
    NameTable m_uids;
    struct SharedText {
        Text key;
        uint32_t hash = 0;
    };
    TextTable<SharedText> m_shared; // the texts TakeText shares
    std::vector<Element*> m_laterRefs; // elements with references read before the ids they name
    // Every element in the order it was read, with its kind.
    std::vector<std::pair<Element*, Kind>> m_made;
    bool m_inListOrder = true; // every element's children came list by list
    bool m_allUidsRead = true; // every element came with its unique id (none was given a fresh one)
    std::vector<Element*> m_units;
};

// --- Writing -----------------------------------------------------------------------------------

void Quote(std::string& out, std::string_view s)
{
    out += '"';
    for (unsigned char ch : s) {
        switch (ch) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default:
            if (ch < 0x20 || ch == 0x7F) {
                char b[5];
                std::snprintf(b, sizeof b, "\\x%02X", ch);
                out += b;
            } else {
                out += static_cast<char>(ch);
            }
        }
    }
    out += '"';
}

void Indent(std::string& out, int depth)
{
    out.append(static_cast<size_t>(depth) * 4, ' ');
}

void Line(std::string& out, int depth, const char* key, std::string_view text)
{
    Indent(out, depth);
    out += key;
    out += ' ';
    Quote(out, text);
    out += '\n';
}

void WriteElement(std::string& out, Element& e, int depth, bool top)
{
    const KindDef& d = e.def();
    Indent(out, depth);
    out += "(object ";
    out += d.fileKind;
    if (e.kind != Kind::Model) {
        out += ' ';
        Quote(out, e.name);
    }
    out += '\n';
    int in = depth + 1;
    Line(out, in, "uid", e.uid);
    bool stub = e.controlled && !top;
    if (stub) {
        Line(out, in, "unit", e.extras().file);
    } else {
        if (!e.stereotype.empty()) Line(out, in, "stereotype", e.stereotype);
        if (!e.doc.empty()) Line(out, in, "documentation", e.doc);
        for (int f = 0; f < d.nFields; ++f) {
            const FieldDef& fd = d.fields[f];
            if (fd.type == fStr) {
                const Text& text = e.Str(f);
                if (text != (fd.text ? fd.text : "")) Line(out, in, fd.key, text);
            } else if (const short n = e.Num(f); n != fd.def) {
                Indent(out, in);
                out += fd.key;
                out += ' ';
                out += fd.type == fBool ? (n ? "TRUE" : "FALSE") : std::to_string(n);
                out += '\n';
            }
        }
        if (const char* refKey = RefKey(e.kind))
            for (auto& r : e.refs) Line(out, in, refKey, r);
        const ElementExtras& extras = e.extras();
        for (auto& doc : extras.extdocs) {
            Indent(out, in);
            out += doc->link ? "(object ExternalDocument link " : "(object ExternalDocument file ";
            Quote(out, doc->text);
            out += ")\n";
        }
        for (auto& set : extras.props) {
            Indent(out, in);
            out += "(object PropertySet ";
            Quote(out, set.name);
            out += '\n';
            for (auto& p : set.props) {
                Indent(out, in + 1);
                out += "(object Property ";
                Quote(out, p.name);
                out += ' ';
                Quote(out, p.value);
                out += ")\n";
            }
            Indent(out, in);
            out += ")\n";
        }
        for (size_t en = 0; en < extras.enumTables.size(); ++en) {
            if (extras.enumTables[en].empty()) continue;
            Indent(out, in);
            out += "(object EnumTable ";
            out += EnumKindName(static_cast<EnumKind>(en));
            out += '\n';
            for (auto& entry : extras.enumTables[en]) {
                Indent(out, in + 1);
                out += "(object Entry " + std::to_string(entry.first) + ' ';
                Quote(out, entry.second);
                out += ")\n";
            }
            Indent(out, in);
            out += ")\n";
        }
        for (auto& list : e.lists)
            for (auto& child : list) WriteElement(out, *child, in, false);
        static const char* const kGeometry[] = {"position1", "position2", "extent1", "extent2"};
        for (auto& v : extras.views) {
            Element* shown = v->Shown();
            if (!shown && v->pendingUid.empty()) continue; // its element is gone
            Indent(out, in);
            out += "(object View element ";
            Quote(out, shown ? shown->uid : v->pendingUid);
            for (int g = 0; g < 4; ++g)
                if (v->geometry[g]) out += std::string(" ") + kGeometry[g] + " " + std::to_string(v->geometry[g]);
            out += ")\n";
        }
    }
    Indent(out, depth);
    out += ")\n";
}

// A unit named by a relative path lies beside the file that names it.
void ResolveUnitPaths(const std::vector<Element*>& units, const std::string& dir)
{
    for (Element* e : units)
        if (std::string& file = e->ChangeExtras().file; !file.empty() && file[0] != '/') file = dir + file;
}

} // namespace

ReadResult ReadModelText(const Instance& inst, const char* data, size_t size, bool unit, const std::string& fileName)
{
    ReadResult r;
    try {
        Parser p(inst, data, size);
        r.root = p.ReadRoot(unit);
        r.units = std::move(p.Units());
    } catch (const ParseError& e) {
        r.root = Ref<Element>();
        r.error = "Cannot read \"" + fileName + "\", line " + std::to_string(e.line) + ": " + (e.expected ? "expected " : "") +
                  e.what + ".";
    } catch (const ToolError& e) {
        r.root = Ref<Element>();
        r.error = "Cannot read \"" + fileName + "\": " + e.description;
    }
    return r;
}

namespace {
// What a file that is not a regular one is, for the message that refuses it.
const char* NotRegular(mode_t mode)
{
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}
} // namespace

ReadResult ReadModelFile(const Instance& inst, const std::string& path, bool unit)
{
    ReadResult r;
    // Opened without waiting, so that a named pipe with no writer cannot block the open; only a
    // regular file is read (a pipe or a device could hold back or stream without end).
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        r.error = "Cannot open \"" + path + "\": " + std::strerror(errno) + ".";
        return r;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.error = "Cannot open \"" + path + "\": it is " + NotRegular(st.st_mode) + ", not a model file.";
        ::close(fd);
        return r;
    }
    // Read straight into one block of the file's size and one byte more, so that the read that
    // finds the end needs no room of its own: a copy through a smaller buffer costs as much as
    // the reading. A file that grows meanwhile is read to its end all the same.
    size_t capacity = static_cast<size_t>(st.st_size) + 1, size = 0;
    auto text = std::make_unique_for_overwrite<char[]>(capacity);
    bool bad = false;
    for (;;) {
        if (size == capacity) {
            auto more = std::make_unique_for_overwrite<char[]>(capacity * 2);
            std::memcpy(more.get(), text.get(), size);
            text = std::move(more);
            capacity *= 2;
        }
        ssize_t n = ::read(fd, text.get() + size, capacity - size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            bad = n < 0;
            break;
        }
        size += static_cast<size_t>(n);
    }
    ::close(fd);
    if (bad) {
        r.error = "Cannot read \"" + path + "\": a read error.";
        return r;
    }
    r = ReadModelText(inst, text.get(), size, unit, path);
    if (r.root) {
        size_t slash = path.rfind('/');
        if (slash != std::string::npos) ResolveUnitPaths(r.units, path.substr(0, slash + 1));
    }
    return r;
}

std::string WriteModelText(Element& root, bool unit)
{
    std::string out;
    // Room for about what the file held, so that a large model's text is not copied as it grows.
    std::error_code error;
    const std::string& file = root.extras().file;
    const auto held = file.empty() ? 0 : std::filesystem::file_size(file, error);
    if (!error && held > 0) out.reserve(static_cast<size_t>(held + held / 8));
    WriteElement(out, root, 0, true);
    return out;
}

bool WriteFileAtomic(const std::string& path, const std::string& text, std::string* why)
{
    std::string reason;
    if (WinSaveFile(path, text, &reason)) return true;
    if (why) *why = "Cannot write \"" + path + "\": " + reason + ".";
    return false;
}

// --- Units and saving ----------------------------------------------------------------------------

namespace {
// The first unique id that two elements of the tree to be written share, or "". A file with
// one would be refused when read, so it is never written.
void FindSharedUid(Element& e, bool top, std::unordered_map<std::string_view, Element*>& seen, std::string& shared)
{
    if (!shared.empty()) return;
    if (!seen.emplace(e.uid, &e).second) {
        shared = e.uid.str();
        return;
    }
    if (e.controlled && !top) return; // a stub: its contents are in its own file
    for (auto& list : e.lists)
        for (auto& child : list) FindSharedUid(*child, false, seen, shared);
}

bool SharedUid(Element& root, const std::string& path, std::string* why)
{
    std::unordered_map<std::string_view, Element*> seen;
    std::string shared;
    FindSharedUid(root, true, seen, shared);
    if (shared.empty()) return false;
    *why = "Cannot write \"" + path + "\": two elements have the unique id \"" + shared + "\".";
    return true;
}
} // namespace

bool SaveUnitTo(Element& unit, const std::string& path)
{
    std::string why;
    if (!SharedUid(unit, path, &why) && WriteFileAtomic(path, WriteModelText(unit, true), &why)) return true;
    Report(why);
    return false;
}

bool MakeUnit(Element& unit, const std::string& path)
{
    unit.controlled = true;
    unit.loaded = true;
    unit.ChangeExtras().file = path;
    return SaveUnitTo(unit, path);
}

bool ReloadUnitFromFile(Element& unit)
{
    const std::string& file = unit.extras().file;
    ReadResult r = ReadModelFile(unit.inst, file, true);
    if (r.root && r.root->kind != unit.kind)
        r.error = "Cannot load \"" + file + "\": it holds " + WithArticle(r.root->def().caption) + ", not " +
                  WithArticle(unit.def().caption) + ".";
    if (!r.error.empty()) {
        Report(r.error);
        return false;
    }
    unit.TakeContents(*r.root);
    unit.controlled = true;
    unit.loaded = true;
    return true;
}

namespace {
void SaveLoadedUnits(Element& e, bool top)
{
    if (!top && e.controlled) {
        if (!e.loaded) return;
        std::string why;
        const std::string& file = e.extras().file;
        if (SharedUid(e, file, &why) || !WriteFileAtomic(file, WriteModelText(e, true), &why)) Raise(kErrFile, why);
    }
    for (auto& list : e.lists)
        for (auto& child : list) SaveLoadedUnits(*child, false);
}
} // namespace

void SaveModelTo(Element& model, const std::string& path, const std::string& what)
{
    std::string why;
    if (SharedUid(model, path, &why) || !WriteFileAtomic(path, WriteModelText(model, false), &why))
        Raise(kErrFile, what + ": " + why);
    SaveLoadedUnits(model, true);
}

} // namespace vemo
