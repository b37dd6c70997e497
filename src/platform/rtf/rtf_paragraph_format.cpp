#include "platform/rtf/rtf_paragraph_format.h"

#include "platform/rtf/rtf_direction.h"
#include "platform/rtf/rtf_limits.h"
#include "platform/units.h"

#include <QTextBlockFormat>
#include <QTextDocument>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>

namespace penmark::rtf {

namespace {

using platform::units::docToTwips;
using platform::units::twipsToDoc;

struct LeaderWord {
    std::string_view word;
    char leader;
};
constexpr LeaderWord LeaderWords[] = {
    {"tldot", '.'}, {"tlmdot", '.'}, {"tlhyph", '-'}, {"tlul", '_'}, {"tlth", 'T'}, {"tleq", '='},
};

bool flag(const Token& token) { return !token.hasParameter || token.parameter != 0; }

constexpr std::string_view BorderSideWords[] = {"brdrt", "brdrb", "brdrl", "brdrr"};
constexpr char BorderSideLetters[] = {'t', 'b', 'l', 'r'};
constexpr std::string_view BorderStyles[] = {"s", "th", "sh", "db", "dot", "dash", "hair", "dashsm", "dashd",
                                             "dashdd", "triple", "wavy", "inset", "outset", "emboss", "engrave"};
constexpr int MaxBorderTwips = 1440;

// Border words: a side (\brdrt, \box for all four), then its style, width, spacing and colour.
bool readBorderWord(ParagraphExtras& extras, std::string_view word, const Token& token)
{
    for (int side = 0; side < 4; ++side) {
        if (word == BorderSideWords[side]) {
            extras.borderSide = side;
            extras.borders[side] = BorderSide();
            return true;
        }
    }
    if (word == "box") {
        extras.borderSide = 4;   // every side
        extras.borders.fill(BorderSide());
        return true;
    }
    // Cell, row and character borders use the same style words; they are not the paragraph's.
    if (word.starts_with("clbrdr") || word.starts_with("trbrdr") || word == "chbrdr") {
        extras.borderSide = -1;
        return false;
    }
    if (!word.starts_with("brdr") && word != "brsp")
        return false;
    if (extras.borderSide < 0)
        return true;
    const int value = token.hasParameter ? token.parameter : 0;
    const auto change = [&](const std::function<void(BorderSide&)>& apply) {
        if (extras.borderSide == 4)
            std::for_each(extras.borders.begin(), extras.borders.end(), apply);
        else
            apply(extras.borders[size_t(extras.borderSide)]);
    };
    if (word == "brdrw") {
        change([&](BorderSide& b) { b.width = qBound(0, value, MaxBorderTwips); });
    } else if (word == "brsp") {
        change([&](BorderSide& b) { b.space = qBound(0, value, MaxBorderTwips); });
    } else if (word == "brdrcf") {
        change([&](BorderSide& b) { b.color = qMax(0, value); });
    } else if (word == "brdrnone" || word == "brdrnil") {
        change([](BorderSide& b) { b = BorderSide(); });
    } else {
        const std::string_view style = word.substr(4);
        const auto known = std::find(std::begin(BorderStyles), std::end(BorderStyles), style);
        if (known == std::end(BorderStyles))
            return true;
        change([&](BorderSide& b) { b.style = *known; });
    }
    return true;
}

bool readShadingWord(ParagraphExtras& extras, std::string_view word, const Token& token)
{
    const int value = token.hasParameter ? token.parameter : 0;
    if (word == "cbpat")
        extras.shadingBackground = qMax(0, value);
    else if (word == "cfpat")
        extras.shadingForeground = qMax(0, value);
    else if (word == "shading")
        extras.shading = qBound(0, value, 10000);
    else
        return false;
    return true;
}

// The shade a reader sees: the pattern's colour over the background's, in the shading's share.
QColor shadingColor(const ParagraphExtras& extras, const std::function<QColor(int)>& color)
{
    QColor back = extras.shadingBackground > 0 ? color(extras.shadingBackground) : QColor();
    if (extras.shading <= 0)
        return back;
    const QColor fore = extras.shadingForeground > 0 && color(extras.shadingForeground).isValid()
                            ? color(extras.shadingForeground)
                            : QColor(Qt::black);
    if (!back.isValid())
        back = Qt::white;
    const double share = extras.shading / 10000.0;
    const auto mix = [share](int f, int b) { return int(std::lround(f * share + b * (1 - share))); };
    return QColor(mix(fore.red(), back.red()), mix(fore.green(), back.green()), mix(fore.blue(), back.blue()));
}

QString bordersText(const ParagraphExtras& extras, const std::function<QColor(int)>& color)
{
    QStringList sides;
    for (size_t side = 0; side < 4; ++side) {
        const BorderSide& b = extras.borders[side];
        if (b.style.empty())
            continue;
        const QColor c = b.color > 0 ? color(b.color) : QColor();
        sides.append(QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(QLatin1Char(BorderSideLetters[side]))
                         .arg(QLatin1String(b.style.data(), qsizetype(b.style.size())))
                         .arg(b.width)
                         .arg(b.space)
                         .arg(c.isValid() ? c.name() : QStringLiteral("auto")));
    }
    return sides.join(QLatin1Char(';'));
}

QByteArray bordersRtf(const QTextBlockFormat& format, const std::function<int(const QColor&)>& colorIndex)
{
    QByteArray out;
    for (const KeptBorder& border : keptBorders(format)) {
        const qsizetype side = QByteArrayView(BorderSideLetters, 4).indexOf(border.side);
        out += '\\' + QByteArray(BorderSideWords[side].data(), qsizetype(BorderSideWords[side].size()));
        out += "\\brdr" + border.style + "\\brdrw" + QByteArray::number(border.width);
        if (border.space)
            out += "\\brsp" + QByteArray::number(border.space);
        if (border.color.isValid())
            out += "\\brdrcf" + QByteArray::number(colorIndex(border.color));
    }
    return out;
}

// Word keeps at most this many stops a paragraph; a damaged file may state millions.
constexpr size_t MaxTabStops = 64;

// One stop a place: a paragraph that sets a stop where its style has one replaces it.
template <typename Stop, typename Place>
void setTabAt(std::vector<Stop>& stops, int twips, const Stop& stop, Place place)
{
    const auto same = std::find_if(stops.begin(), stops.end(), [&](const Stop& s) { return place(s) == twips; });
    if (same != stops.end())
        *same = stop;
    else if (stops.size() < MaxTabStops)
        stops.push_back(stop);
}

bool readTabWord(ParagraphExtras& extras, std::string_view word, const Token& token)
{
    if (word == "tqr") {
        extras.next.type = QTextOption::RightTab;
    } else if (word == "tqc") {
        extras.next.type = QTextOption::CenterTab;
    } else if (word == "tqdec") {
        extras.next.type = QTextOption::DelimiterTab;
    } else if (word == "tx" || word == "tb") {
        // Stops may stand left of the text, where a hanging first line or a list number starts.
        const int twips = token.parameter;
        // A paragraph states all its stops: the style's count only while it states none.
        if (std::exchange(extras.stopsFromStyle, false)) {
            extras.tabs.clear();
            extras.barTabs.clear();
        }
        // Tab positions beyond any paper are a damaged file's, not a layout.
        if (twips >= -MaxLengthTwips && twips <= MaxLengthTwips) {
            if (word == "tb")
                setTabAt(extras.barTabs, twips, twips, [](int bar) { return bar; });
            else
                setTabAt(extras.tabs, twips, TabStop{twips, extras.next.type, extras.next.leader},
                         [](const TabStop& stop) { return stop.twips; });
        }
        extras.next = TabStop();
    } else {
        for (const LeaderWord& leader : LeaderWords) {
            if (word == leader.word) {
                extras.next.leader = leader.leader;
                return true;
            }
        }
        return false;
    }
    return true;
}

// A file measures tab stops from the text's left edge; Qt from where the line
// starts, for the first line the paragraph's indent plus the first line's. A stop
// behind that start comes out negative: no line reaches it, and it is kept.
QTextOption::Tab qtTab(const TabStop& stop, qint64 firstLineStart)
{
    // A decimal tab lines numbers up on their decimal point.
    const QChar delimiter = stop.type == QTextOption::DelimiterTab ? QChar(u'.') : QChar();
    return QTextOption::Tab(twipsToDoc(double(stop.twips - firstLineStart)), stop.type, delimiter);
}

} // namespace

QList<KeptBorder> keptBorders(const QTextBlockFormat& format)
{
    QList<KeptBorder> borders;
    for (const QString& side : format.stringProperty(BordersProperty).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = side.split(QLatin1Char(' '));
        if (parts.size() != 5 || parts[0].size() != 1
            || QByteArrayView(BorderSideLetters, 4).indexOf(parts[0].front().toLatin1()) < 0)
            continue;
        borders.append({parts[0].front().toLatin1(), parts[1].toLatin1(), parts[2].toInt(), parts[3].toInt(),
                        QColor(parts[4])});
    }
    return borders;
}

bool readParagraphWord(ParagraphExtras& extras, std::string_view word, const Token& token)
{
    if (readTabWord(extras, word, token) || readBorderWord(extras, word, token) || readShadingWord(extras, word, token)
        || readFrameWord(extras.frame, word, token))
        return true;
    bool* flags[] = {&extras.autoBefore, &extras.autoAfter, &extras.contextual, &extras.keepWithNext,
                     &extras.keepTogether};
    constexpr std::string_view flagWords[] = {"sbauto", "saauto", "contextualspace", "keepn", "keep"};
    for (size_t i = 0; i < std::size(flagWords); ++i) {
        if (word == flagWords[i]) {
            *flags[i] = flag(token);
            return true;
        }
    }
    if (word == "widctlpar" || word == "nowidctlpar") {
        extras.widowControl = word == "widctlpar";
        extras.widowControlOff = !extras.widowControl;
        return true;
    }
    if (word == "rtlpar" || word == "ltrpar") {
        extras.rightToLeft = word == "rtlpar";
        return true;
    }
    return false;
}

ParagraphExtras freshParagraphExtras(const ParagraphExtras& before)
{
    ParagraphExtras fresh;
    fresh.next = before.next;
    return fresh;
}

ParagraphExtras styleParagraphExtras(const ParagraphExtras& style, const ParagraphExtras& before)
{
    ParagraphExtras extras = style;
    extras.next = before.next;
    extras.stopsFromStyle = !style.tabs.empty() || !style.barTabs.empty();
    return extras;
}

void applyDocumentWidowControl(ParagraphExtras& extras, bool documentWidowControl)
{
    if (documentWidowControl && !extras.widowControlOff)
        extras.widowControl = true;
}

void applyParagraphExtras(QTextBlockFormat& format, const ParagraphExtras& extras, int leftTwips, int firstTwips,
                          const std::function<QColor(int)>& color)
{
    if (const QColor shade = shadingColor(extras, color); shade.isValid())
        format.setBackground(shade);
    if (const QString borders = bordersText(extras, color); !borders.isEmpty())
        format.setProperty(BordersProperty, borders);
    applyFramePlacement(format, extras.frame);
    std::vector<TabStop> stops = extras.tabs;
    std::stable_sort(stops.begin(), stops.end(), [](const TabStop& a, const TabStop& b) { return a.twips < b.twips; });
    // A hanging first line jumps to the paragraph's indent at its first tab, unless
    // a stop of its own comes first: how list numbers and their text stand apart.
    // Indents come as the file gives them: their sum may leave the range of int.
    const qint64 firstLineStart = qint64(leftTwips) + firstTwips;
    const bool hanging = firstTwips < 0
                         && std::none_of(stops.begin(), stops.end(), [&](const TabStop& stop) {
                                return stop.twips > firstLineStart && stop.twips <= leftTwips;
                            });
    if (hanging) {
        stops.insert(std::upper_bound(stops.begin(), stops.end(), leftTwips,
                                      [](int twips, const TabStop& stop) { return twips < stop.twips; }),
                     TabStop{leftTwips});
        format.setProperty(ImplicitIndentTabProperty, true);
    }
    if (!stops.empty()) {
        QList<QTextOption::Tab> tabs;
        QString leaders;
        for (const TabStop& stop : stops) {
            tabs.append(qtTab(stop, firstLineStart));
            leaders.append(QLatin1Char(stop.leader));
        }
        format.setTabPositions(tabs);
        if (leaders.trimmed().size() > 0)
            format.setProperty(TabLeadersProperty, leaders);
    }
    if (!extras.barTabs.empty()) {
        QList<QVariant> bars;
        for (const int twips : extras.barTabs)
            bars.append(twips);
        format.setProperty(BarTabsProperty, bars);
    }
    if (extras.autoBefore)
        format.setTopMargin(twipsToDoc(AutoSpacingTwips));
    if (extras.autoAfter)
        format.setBottomMargin(twipsToDoc(AutoSpacingTwips));
    const std::pair<int, bool> flags[] = {{ContextualSpacingProperty, extras.contextual},
                                          {KeepWithNextProperty, extras.keepWithNext},
                                          {KeepTogetherProperty, extras.keepTogether},
                                          {WidowControlProperty, extras.widowControl}};
    for (const auto& [property, on] : flags)
        if (on)
            format.setProperty(property, true);
}

QByteArray paragraphExtrasRtf(const QTextBlockFormat& format, const std::function<int(const QColor&)>& colorIndex)
{
    QByteArray out = paragraphDirectionRtf(format);
    if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush)
        out += "\\cbpat" + QByteArray::number(colorIndex(format.background().color()));
    out += bordersRtf(format, colorIndex);
    const QList<QTextOption::Tab> tabs = logicalTabs(format);
    const QString leaders = format.stringProperty(TabLeadersProperty);
    const bool skipIndentTab = format.boolProperty(ImplicitIndentTabProperty);
    const int indentTwips = int(std::lround(docToTwips(startIndent(format))));
    const double firstLineStart = startIndent(format) + format.textIndent();
    for (qsizetype i = 0; i < tabs.size(); ++i) {
        const int twips = int(std::lround(docToTwips(tabs[i].position + firstLineStart)));
        if (skipIndentTab && twips == indentTwips && tabs[i].type == QTextOption::LeftTab)
            continue;
        const char leader = i < leaders.size() ? leaders[i].toLatin1() : ' ';
        for (const LeaderWord& word : LeaderWords) {
            if (word.leader == leader && word.word != "tlmdot") {
                out += '\\' + QByteArray(word.word.data(), qsizetype(word.word.size()));
                break;
            }
        }
        if (tabs[i].type == QTextOption::RightTab)
            out += "\\tqr";
        else if (tabs[i].type == QTextOption::CenterTab)
            out += "\\tqc";
        else if (tabs[i].type == QTextOption::DelimiterTab)
            out += "\\tqdec";
        out += "\\tx" + QByteArray::number(twips);
    }
    for (const QVariant& bar : format.property(BarTabsProperty).toList())
        out += "\\tb" + QByteArray::number(bar.toInt());
    const std::pair<int, const char*> flags[] = {{ContextualSpacingProperty, "\\contextualspace"},
                                                 {KeepWithNextProperty, "\\keepn"},
                                                 {KeepTogetherProperty, "\\keep"},
                                                 {WidowControlProperty, "\\widctlpar"}};
    for (const auto& [property, word] : flags)
        if (format.boolProperty(property))
            out += word;
    out += framePlacementRtf(format);
    return out;
}

int defaultTabTwips(const QTextDocument& document)
{
    return int(std::lround(docToTwips(document.defaultTextOption().tabStopDistance())));
}

void setDefaultTabTwips(QTextDocument& document, int twips)
{
    QTextOption option = document.defaultTextOption();
    option.setTabStopDistance(twipsToDoc(twips > 0 && twips <= MaxLengthTwips ? twips : DefaultTabTwips));
    document.setDefaultTextOption(option);
}

} // namespace penmark::rtf
