#include "RtfReader.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextCursor>
#include <QTextDocument>

#include <array>
#include <set>
#include <tuple>

namespace {

// Nesting deeper than this shares the state of the deepest tracked group, so
// a flood of opening braces cannot make the reader's memory grow without end.
constexpr int MaxTrackedDepth = 64;

// The most characters the document takes, paragraph ends included.
constexpr qsizetype MaxDocumentCharacters = 65536;

// The most font variants (family, size, weight) the document uses. Every
// variant is a font the layout has to load.
constexpr int MaxFontVariants = 16;

// Parameters are at most 16-bit numbers in RTF; anything larger is "huge".
constexpr int HugeParameter = 100000000;

// Font sizes are given in half points. RTF allows up to 32767, but a line of
// that size is hundreds of metres high, and a few hundred of them make a
// document taller than Qt's text layout can handle.
constexpr int MaxHalfPoints = 288;
constexpr int DefaultHalfPoints = 24;

enum class Destination { Text, FontTable, ColourTable, Skip };

// The reader's state inside one group; a group starts with a copy of the
// state of the group around it.
struct GroupState {
    Destination destination = Destination::Text;
    bool bold = false;
    int halfPoints = DefaultHalfPoints;
    int colour = -1; // index into the colour table; -1: the default text colour
    int font = -1;   // font number; -1: the document's default font
    int unicodeSkip = 1;
};

// Code page 1252 differs from Latin-1 only in 0x80 to 0x9F.
constexpr std::array<char16_t, 32> Windows1252High{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar FromWindows1252(int byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(Windows1252High[byte - 0x80]);
    return QChar(byte);
}

int HexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

class Reader
{
public:
    Reader(const QString& rtf, QTextDocument* document)
        : rtf_(rtf)
        , cursor_(document)
    {
        groups_.append(GroupState());
    }

    void Read()
    {
        // One edit block: the document is laid out once at its end, not
        // after every insertion.
        cursor_.beginEditBlock();
        while (position_ < rtf_.size() && room_ > 0) {
            const QChar c = rtf_[position_++];
            if (c == u'{')
                OpenGroup();
            else if (c == u'}')
                CloseGroup();
            else if (c == u'\\')
                Control();
            else if (c != u'\r' && c != u'\n')
                Character(c);
        }
        Flush();
        cursor_.endEditBlock();
    }

private:
    GroupState& State() { return groups_.last(); }

    void OpenGroup()
    {
        Flush();
        pendingSkip_ = 0;
        if (groups_.size() < MaxTrackedDepth)
            groups_.append(groups_.last());
        else
            ++untrackedDepth_;
    }

    void CloseGroup()
    {
        Flush();
        pendingSkip_ = 0;
        if (untrackedDepth_ > 0) {
            --untrackedDepth_;
            return;
        }
        if (groups_.size() == 1)
            return; // a surplus closing brace
        if (State().destination == Destination::FontTable)
            EndFontEntry();
        groups_.removeLast();
    }

    void Control()
    {
        if (position_ >= rtf_.size())
            return; // a lone backslash at the end
        const QChar c = rtf_[position_];
        if (IsAsciiLetter(c))
            ControlWord();
        else {
            ++position_;
            ControlSymbol(c);
        }
    }

    void ControlSymbol(QChar symbol)
    {
        if (symbol == u'\\' || symbol == u'{' || symbol == u'}')
            Character(symbol);
        else if (symbol == u'\'')
            HexCharacter();
        else if (symbol == u'*')
            State().destination = Destination::Skip;
        else if (symbol == u'\r' || symbol == u'\n')
            ControlWord(QStringLiteral("par"), false, 0);
    }

    void HexCharacter()
    {
        int value = 0;
        for (int digits = 0; digits < 2; ++digits) {
            const int digit = position_ < rtf_.size() ? HexDigit(rtf_[position_]) : -1;
            if (digit < 0)
                return;
            value = value * 16 + digit;
            ++position_;
        }
        Character(FromWindows1252(value));
    }

    void ControlWord()
    {
        const qsizetype start = position_;
        while (position_ < rtf_.size() && IsAsciiLetter(rtf_[position_]))
            ++position_;
        const QString word = rtf_.mid(start, position_ - start);
        bool negative = false;
        if (position_ < rtf_.size() && rtf_[position_] == u'-') {
            negative = true;
            ++position_;
        }
        bool hasParameter = false;
        int parameter = 0;
        while (position_ < rtf_.size() && rtf_[position_] >= u'0' && rtf_[position_] <= u'9') {
            hasParameter = true;
            if (parameter < HugeParameter)
                parameter = parameter * 10 + (rtf_[position_].unicode() - u'0');
            ++position_;
        }
        if (position_ < rtf_.size() && rtf_[position_] == u' ')
            ++position_; // the space that ends a control word belongs to it
        ControlWord(word, hasParameter, negative ? -parameter : parameter);
    }

    void ControlWord(const QString& word, bool hasParameter, int parameter)
    {
        if (State().destination == Destination::Skip)
            return;
        if (ConsumeSkip())
            return;
        Flush();
        if (word == u"fonttbl")
            State().destination = Destination::FontTable;
        else if (word == u"colortbl")
            State().destination = Destination::ColourTable;
        else if (word == u"deff")
            defaultFont_ = parameter;
        else if (State().destination == Destination::FontTable)
            FontTableWord(word, parameter);
        else if (State().destination == Destination::ColourTable)
            ColourTableWord(word, parameter);
        else
            TextWord(word, hasParameter, parameter);
    }

    void FontTableWord(const QString& word, int parameter)
    {
        if (word == u"f") {
            EndFontEntry();
            fontNumber_ = parameter;
        }
    }

    void ColourTableWord(const QString& word, int parameter)
    {
        const int component = qBound(0, parameter, 255);
        if (word == u"red")
            red_ = component;
        else if (word == u"green")
            green_ = component;
        else if (word == u"blue")
            blue_ = component;
        else
            return;
        colourGiven_ = true;
    }

    void TextWord(const QString& word, bool hasParameter, int parameter)
    {
        GroupState& state = State();
        if (word == u"par")
            Paragraph();
        else if (word == u"b")
            state.bold = !hasParameter || parameter != 0;
        else if (word == u"fs")
            state.halfPoints = !hasParameter                                   ? DefaultHalfPoints
                               : (parameter > 0 && parameter <= MaxHalfPoints) ? parameter
                                                                               : state.halfPoints;
        else if (word == u"cf")
            state.colour = parameter;
        else if (word == u"f")
            state.font = parameter;
        else if (word == u"emdash")
            Text(QChar(0x2014));
        else if (word == u"uc")
            state.unicodeSkip = qMax(0, parameter);
        else if (word == u"u")
            UnicodeCharacter(parameter);
    }

    void UnicodeCharacter(int parameter)
    {
        // RTF writes code points above 32767 as negative 16-bit numbers.
        const int code = parameter < 0 ? parameter + 65536 : parameter;
        Text((code >= 0 && code <= 0xFFFF) ? QChar(code) : QChar(QChar::ReplacementCharacter));
        pendingSkip_ = State().unicodeSkip;
    }

    // The characters after \u that stand in for it in readers without Unicode.
    bool ConsumeSkip()
    {
        if (pendingSkip_ <= 0)
            return false;
        --pendingSkip_;
        return true;
    }

    void Character(QChar c)
    {
        switch (State().destination) {
        case Destination::Skip: return;
        case Destination::FontTable:
            if (c == u';')
                EndFontEntry();
            else
                fontName_ += c;
            return;
        case Destination::ColourTable:
            if (c == u';')
                EndColourEntry();
            return;
        case Destination::Text:
            if (!ConsumeSkip())
                Text(c);
            return;
        }
    }

    // A character of the document's text, while there is room for it.
    void Text(QChar c)
    {
        if (room_ <= 0)
            return;
        --room_;
        text_ += c;
    }

    // A paragraph end, which takes room like a character.
    void Paragraph()
    {
        if (room_ <= 0)
            return;
        --room_;
        cursor_.insertBlock(QTextBlockFormat(), Format());
    }

    void EndFontEntry()
    {
        const QString name = fontName_.trimmed();
        if (!name.isEmpty())
            fonts_.insert(fontNumber_, name);
        fontName_.clear();
    }

    void EndColourEntry()
    {
        // An entry without components stands for the default text colour.
        colours_.append(colourGiven_ ? QColor(red_, green_, blue_) : QColor());
        red_ = green_ = blue_ = 0;
        colourGiven_ = false;
    }

    QTextCharFormat Format()
    {
        const GroupState& state = groups_.last();
        const int font = state.font >= 0 ? state.font : defaultFont_;
        FontVariant variant{state.bold, state.halfPoints, fonts_.value(font)};
        if (!variants_.contains(variant) && int(variants_.size()) >= MaxFontVariants)
            variant = {false, DefaultHalfPoints, fonts_.value(defaultFont_)};
        variants_.insert(variant);
        const auto& [bold, halfPoints, family] = variant;

        QTextCharFormat format;
        format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        format.setFontPointSize(halfPoints / 2.0);
        if (!family.isEmpty())
            format.setFontFamilies({family});
        // Characters the font lacks are not looked for in the other installed
        // fonts: for a script that none of them has, that search loads every
        // font, for every variant and script anew, and a short text can make
        // it take seconds. The program's texts are written in its own fonts.
        format.setFontStyleStrategy(QFont::NoFontMerging);
        if (state.colour >= 0 && state.colour < colours_.size() && colours_[state.colour].isValid())
            format.setForeground(colours_[state.colour]);
        return format;
    }

    void Flush()
    {
        if (text_.isEmpty())
            return;
        cursor_.insertText(text_, Format());
        text_.clear();
    }

    const QString& rtf_;
    qsizetype position_ = 0;
    QTextCursor cursor_;
    QList<GroupState> groups_;
    int untrackedDepth_ = 0;
    int pendingSkip_ = 0;
    QString text_;
    qsizetype room_ = MaxDocumentCharacters;

    QHash<int, QString> fonts_;
    using FontVariant = std::tuple<bool, int, QString>;
    std::set<FontVariant> variants_;
    int defaultFont_ = 0;
    int fontNumber_ = 0;
    QString fontName_;

    QList<QColor> colours_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colourGiven_ = false;
};

} // namespace

void ReadRtf(const QString& rtf, QTextDocument* document)
{
    document->clear();
    Reader(rtf, document).Read();
}

QString RtfEscaped(const QString& text)
{
    QString rtf;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'{' || c == u'}')
            rtf += u'\\' + QString(c);
        else if (c == QChar(0x2014))
            rtf += QStringLiteral("\\emdash ");
        else if (c.unicode() > 0x7F)
            // RTF's numbers are signed 16-bit: code units above 32767 are written negative.
            rtf += QStringLiteral("\\u%1?").arg(qint16(c.unicode()));
        else
            rtf += c;
    }
    return rtf;
}
