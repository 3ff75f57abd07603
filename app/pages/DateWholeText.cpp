#include "DateWholeText.h"

#include "DateSectionFacts.h"
#include "DateWords.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace DateWholeText {

namespace {

using Kind = DateSections::Kind;

struct Token
{
    enum class Type { Number, Word, Other };
    Type type;
    QString text;
};

Token::Type typeOf(char32_t c)
{
    if (QChar::digitValue(c) >= 0)
        return Token::Type::Number;
    if (QChar::isLetter(c) || QChar::isMark(c))
        return Token::Type::Word;
    return Token::Type::Other;
}

QList<Token> tokensOf(const QString &text)
{
    QList<Token> tokens;
    for (const uint c : text.toUcs4()) {
        const Token::Type type = typeOf(char32_t(c));
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        if (tokens.isEmpty() || tokens.last().type != type)
            tokens.append({type, character});
        else
            tokens.last().text += character;
    }
    return tokens;
}

using DateSectionFacts::isHour;

bool isDate(Kind kind)
{
    return DateSectionFacts::ofDate(kind);
}

bool isTime(Kind kind)
{
    return DateSectionFacts::of(kind).ofTime && kind != Kind::AmPm;
}

// Takes a number into its section; false where the section holds no such number.
bool takeNumber(const DateSections &sections, int index, const QString &digits, QStringList &texts,
                const QLocale &locale)
{
    const Kind kind = sections.at(index).kind;
    if (!DateSectionFacts::takesDigits(kind, digits.size()))
        return false;
    texts[index] = kind == Kind::Month || kind == Kind::MonthName ? sections.monthText(index, digits, locale)
                                                                  : DateSections::localDigits(digits, locale);
    return true;
}

// A 12-hour field's hour from the hour of a day ("2026-12-15 09:05" is the morning).
void takeDayHour(const DateSections &sections, int hour, QStringList &texts, const QLocale &locale)
{
    const int index = sections.indexOf(Kind::Hour12);
    const int amPm = sections.indexOf(Kind::AmPm);
    if (hour > 23 || amPm < 0) {
        texts[index] = sections.numberText(index, hour, locale);
        return;
    }
    texts[index] = sections.numberText(index, hour % 12 == 0 ? 12 : hour % 12, locale);
    texts[amPm] = sections.amPmText(amPm, hour >= 12, locale);
}

void takeTime(const DateSections &sections, const QList<int> &numbers, QStringList &texts,
              const QLocale &locale)
{
    const Kind kinds[] = {Kind::Hour24, Kind::Minute, Kind::Second};
    for (int i = 0; i < numbers.size(); ++i) {
        if (i == 0 && sections.shows(Kind::Hour12)) {
            takeDayHour(sections, numbers.at(0), texts, locale);
            continue;
        }
        if (const int index = sections.indexOf(kinds[i]); index >= 0)
            texts[index] = sections.numberText(index, numbers.at(i), locale);
    }
}

// Digits of any script as ASCII digits, the other characters as they stand.
QString withAsciiDigits(const QString &text)
{
    QString ascii;
    for (const uint c : text.toUcs4()) {
        const int digit = QChar::digitValue(char32_t(c));
        ascii += digit >= 0 ? QString(QChar(u'0' + digit))
                            : QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
    }
    return ascii;
}

// Why a time (or its seconds) is refused where the field shows none: what it holds is what it
// shows, and a part dropped without a word would be a date nobody typed.
QString partNotShown(const DateSections &sections, bool seconds)
{
    if (!sections.showsTime())
        return QCoreApplication::translate("DateField", "this field takes no time");
    if (seconds && !sections.shows(Kind::Second))
        return QCoreApplication::translate("DateField", "this field takes no seconds");
    return {};
}

std::optional<Reading> isoReading(const DateSections &sections, const QLocale &locale, const QString &text,
                                  const QStringList &shown)
{
    static const QRegularExpression iso(
        QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:(?:T|\s+)(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?$)"));
    const QRegularExpressionMatch match = iso.match(withAsciiDigits(text));
    if (!match.hasMatch())
        return std::nullopt;
    Reading reading{shown, {}};
    for (int i = 0; i < sections.count(); ++i) {
        const Kind kind = sections.at(i).kind;
        if (kind == Kind::Day)
            reading.texts[i] = DateSections::localDigits(match.captured(3), locale);
        else if (kind == Kind::Month || kind == Kind::MonthName)
            reading.texts[i] = sections.monthText(i, match.captured(2), locale);
        else if (kind == Kind::Year)
            reading.texts[i] = DateSections::localDigits(match.captured(1), locale);
    }
    if (match.hasCaptured(4)) {
        QList<int> time{match.captured(4).toInt(), match.captured(5).toInt()};
        time.append(match.captured(6).toInt());
        takeTime(sections, time, reading.texts, locale);
        if (const QString unshown = partNotShown(sections, match.hasCaptured(6)); !unshown.isEmpty())
            reading = {shown, unshown, sections.showsTime()};
    }
    return reading;
}

QList<int> dateSections(const DateSections &sections)
{
    QList<int> dates;
    for (int i = 0; i < sections.count(); ++i) {
        if (isDate(sections.at(i).kind))
            dates.append(i);
    }
    return dates;
}

std::optional<Reading> readDigits(const DateSections &sections, const QLocale &locale, const QString &text,
                                  const QStringList &shown)
{
    const QString digits = DateSections::asciiDigits(text);
    if (digits.size() != text.size())
        return std::nullopt;
    const QList<int> dates = dateSections(sections);
    const bool showsTime = sections.showsTime();
    const qsizetype count = digits.size();
    if (dates.size() != 3 || (count > 8 && !showsTime) ||
        (count == 14 ? !sections.shows(Kind::Second) : count < 6 || count > 12 || count % 2 == 1))
        return std::nullopt;
    const int yearWidth = DateSectionFacts::yearDigitsAlone(sections, 0, digits);
    Reading reading{shown, {}};
    qsizetype at = 0;
    for (const int index : dates) {
        const int width = sections.at(index).kind == Kind::Year ? yearWidth : 2;
        takeNumber(sections, index, digits.mid(at, width), reading.texts, locale);
        at += width;
    }
    QList<int> time;
    for (; at < count; at += 2)
        time.append(digits.mid(at, 2).toInt());
    // A time without its seconds has none, as the format's text without them.
    if (time.size() == 2 && sections.shows(Kind::Second))
        time.append(0);
    // Digits alone say no AM or PM: they are on a 24-hour clock.
    takeTime(sections, time, reading.texts, locale);
    return reading;
}

// A word that begins at a token, its letters read across what stands between them: the longest
// the reader names (a value, 0 for none) and the last token it takes.
struct WordRun
{
    int value;
    qsizetype last;
};

// What stands inside a month's name between its letters, as typed keys read it too (DateWords).
bool insideAName(const QString &between)
{
    const QList<uint> characters = between.toUcs4();
    return std::all_of(characters.begin(), characters.end(),
                       [](uint c) { return DateWords::joinsName(char32_t(c)); });
}

template <typename Named>
std::optional<WordRun> wordAt(const QList<Token> &tokens, qsizetype first, bool insideANameOnly,
                              const Named &named)
{
    std::optional<WordRun> found;
    QString letters;
    for (qsizetype t = first; t < tokens.size(); t += 2) {
        if (tokens.at(t).type != Token::Type::Word)
            break;
        letters += DateWords::letters(tokens.at(t).text);
        if (const int value = named(letters))
            found = WordRun{value, t};
        // Tokens alternate: what follows a word is a number or other characters.
        const qsizetype between = t + 1;
        if (between >= tokens.size() || tokens.at(between).type != Token::Type::Other ||
            (insideANameOnly && !insideAName(tokens.at(between).text)))
            break;
    }
    return found;
}

// An AM/PM word, its letters read across dots, blanks and other punctuation ("p. m.", "ཕྱི་ཆ་"):
// 1 for AM, 2 for PM.
std::optional<WordRun> amPmAt(const QList<Token> &tokens, qsizetype first, const QLocale &locale)
{
    return wordAt(tokens, first, false, [&locale](const QString &letters) {
        const std::optional<bool> pm = DateWords::isPm(letters, locale);
        return pm ? 1 + int(*pm) : 0;
    });
}

// A month's name, read across the blanks and apostrophes inside it: the month.
std::optional<WordRun> monthAt(const QList<Token> &tokens, qsizetype first, const QLocale &locale)
{
    return wordAt(tokens, first, true,
                  [&locale](const QString &letters) { return DateWords::monthNamed(letters, locale); });
}

// A word made of letters the format writes between its sections ("г" in "d.MM.yy 'г'.").
bool isLiteral(const DateSections &sections, const QString &word)
{
    const QList<uint> characters = word.toUcs4();
    return std::all_of(characters.begin(), characters.end(), [&sections](uint c) {
        return QChar::isMark(char32_t(c)) || sections.isSeparator(char32_t(c));
    });
}

// Sets the AM/PM word read: in the AM/PM section, or on a 24-hour field's hour.
bool takeAmPm(const DateSections &sections, bool pm, Reading &reading, const QLocale &locale)
{
    if (const int amPm = sections.indexOf(Kind::AmPm); amPm >= 0) {
        reading.texts[amPm] = sections.amPmText(amPm, pm, locale);
        return true;
    }
    if (!sections.shows(Kind::Hour24))
        return false;
    reading.refusal = wordOnHour(sections, pm, reading.texts, locale);
    reading.refusalOfTime = true;
    return true;
}

// The sections the text left out: the time after a whole date, the seconds after the minutes, the
// AM/PM word; anything else makes it no whole date.
bool leavesOutOnly(const DateSections &sections, int next, QStringList &texts, const QLocale &locale)
{
    bool timeTaken = false;
    for (int i = 0; i < next; ++i)
        timeTaken = timeTaken || isTime(sections.at(i).kind);
    const int minute = sections.indexOf(Kind::Minute);
    for (int i = next; i < sections.count(); ++i) {
        const Kind kind = sections.at(i).kind;
        if (kind == Kind::Second && minute >= 0 && minute < next)
            texts[i] = sections.numberText(i, 0, locale);
        else if (kind != Kind::AmPm && (timeTaken || !isTime(kind)))
            return false;
    }
    return true;
}

// The literal the format writes before a section (after the last one, for an index past it).
QString literalBefore(const DateSections &sections, int index)
{
    const QStringList empty(sections.count(), QString());
    const QString literals = sections.joined(empty);
    const int from = index == 0 ? 0 : sections.startOf(std::min(index, sections.count()) - 1, empty);
    const int to = index < sections.count() ? sections.startOf(index, empty) : int(literals.size());
    return literals.mid(from, to - from);
}

// Punctuation the format writes there; a blank for any blank.
bool fitsLiteral(const QString &typed, const QString &literal)
{
    const bool blank = std::any_of(literal.begin(), literal.end(), [](QChar c) { return c.isSpace(); });
    const QList<uint> characters = typed.toUcs4();
    return std::all_of(characters.begin(), characters.end(), [&](uint c) {
        return QChar::isSpace(char32_t(c))
                   ? blank
                   : literal.contains(QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1));
    });
}

// Blanks and the punctuation of the AM/PM words beside a word: around an AM/PM word ("p. m.", "NM.")
// the format may not write (a 24-hour field's).
bool besideWord(const QList<Token> &tokens, qsizetype t, const QLocale &locale)
{
    const QString words = locale.amText() + locale.pmText();
    const QString &text = tokens.at(t).text;
    const bool ofWords =
        std::all_of(text.begin(), text.end(), [&words](QChar c) { return c.isSpace() || words.contains(c); });
    const auto word = [&tokens](qsizetype at) {
        return at >= 0 && at < tokens.size() && tokens.at(at).type == Token::Type::Word;
    };
    return ofWords && (word(t - 1) || word(t + 1));
}

// In the field's own format a month shown by name is written by its name; a year has two digits or
// four, whichever the format shows, as everywhere.
bool ownWidth(const DateSections &sections, int index)
{
    return sections.at(index).kind != Kind::MonthName;
}

// The runs of digits in a text: each is a number of a date.
qsizetype numbersIn(const QString &text)
{
    qsizetype numbers = 0;
    bool inNumber = false;
    for (const uint c : text.toUcs4()) {
        const bool digit = typeOf(char32_t(c)) == Token::Type::Number;
        numbers += digit && !inNumber ? 1 : 0;
        inNumber = digit;
    }
    return numbers;
}

std::optional<Reading> readFormat(const DateSections &sections, const QLocale &locale, const QString &text,
                                  const QStringList &shown, bool own)
{
    const QList<Token> tokens = tokensOf(text);
    Reading reading{shown, {}};
    const auto kindAt = [&sections](int index) {
        return index < sections.count() ? std::optional<Kind>(sections.at(index).kind) : std::nullopt;
    };
    int next = 0;
    int last = -1;
    std::optional<bool> pm;
    bool timeEnded = false;
    for (qsizetype t = 0; t < tokens.size(); ++t) {
        const Token &token = tokens.at(t);
        if (token.type == Token::Type::Other) {
            if (own && !fitsLiteral(token.text, literalBefore(sections, next)) &&
                !besideWord(tokens, t, locale))
                return std::nullopt;
            continue;
        }
        if (token.type == Token::Type::Number) {
            while (kindAt(next) == Kind::AmPm)
                ++next;
            const QString digits = DateSections::asciiDigits(token.text);
            if (timeEnded || next >= sections.count() || (own && !ownWidth(sections, next)) ||
                !takeNumber(sections, next, digits, reading.texts, locale))
                return std::nullopt;
            last = next++;
            continue;
        }
        const std::optional<Kind> kind = kindAt(next);
        if (kind == Kind::Month || kind == Kind::MonthName) {
            if (const std::optional<WordRun> name = monthAt(tokens, t, locale)) {
                reading.texts[next] = sections.monthText(next, QString::number(name->value), locale);
                t = name->last;
                last = next++;
                continue;
            }
        }
        if (const std::optional<WordRun> word = amPmAt(tokens, t, locale)) {
            const bool atSection = kind == Kind::AmPm || (kind && isHour(*kind));
            const bool afterTime = last >= 0 && isTime(sections.at(last).kind);
            if (pm || !(atSection || afterTime))
                return std::nullopt;
            pm = word->value == 2;
            t = word->last;
            if (kind == Kind::AmPm)
                ++next;
            else if (!atSection)
                timeEnded = true;
            continue;
        }
        if (!isLiteral(sections, token.text))
            return std::nullopt;
    }
    if (last < 0 || !leavesOutOnly(sections, next, reading.texts, locale))
        return std::nullopt;
    if (pm) {
        const int hour = std::max(sections.indexOf(Kind::Hour24), sections.indexOf(Kind::Hour12));
        if (hour < 0 || hour >= next || !takeAmPm(sections, *pm, reading, locale))
            return std::nullopt;
    }
    return reading;
}

} // namespace

QString plain(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (pair) {
            if (QChar::category(QChar::surrogateToUcs4(c, text.at(i + 1))) != QChar::Other_Format)
                kept.append(text.constData() + i, 2);
            ++i;
        } else if (c.isSurrogate()) {
            kept.append(QChar(QChar::ReplacementCharacter)); // as a lone half reads in UCS-4
        } else if (c.category() != QChar::Other_Format) {
            kept.append(c);
        }
    }
    return kept.trimmed();
}

QString wordOnHour(const DateSections &sections, bool pm, QStringList &texts, const QLocale &locale)
{
    const int index = sections.indexOf(Kind::Hour24);
    const QString hourText = texts.at(index);
    const int hour = DateSections::asciiDigits(hourText).toInt();
    if (hour < 1 || hour > 12)
        return QCoreApplication::translate("DateField", "there is no hour %1 with %2")
            .arg(hourText, pm ? locale.pmText() : locale.amText());
    texts[index] = sections.numberText(index, hour % 12 + (pm ? 12 : 0), locale);
    return {};
}

std::optional<Reading> read(const DateSections &sections, const QLocale &locale, const QString &text,
                            const QStringList &shown, Shapes shapes)
{
    const QString whole = plain(text);
    // ISO writes six numbers at most, the format one a section: a longer text is read no further,
    // so a key typed onto a long run costs no more than one onto a short one.
    if (whole.isEmpty() || numbersIn(whole) > std::max(6, sections.count()))
        return std::nullopt;
    if (std::optional<Reading> reading = isoReading(sections, locale, whole, shown))
        return reading;
    if (shapes != Shapes::OwnFormat) {
        if (std::optional<Reading> reading = readDigits(sections, locale, whole, shown))
            return reading;
    }
    return readFormat(sections, locale, whole, shown, shapes != Shapes::Lenient);
}

} // namespace DateWholeText
