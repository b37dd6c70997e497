#include "platform/document_parts.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace penmark::platform {

namespace {

QString roman(int number)
{
    static const std::pair<int, const char*> digits[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"},
                                                          {100, "c"},  {90, "xc"},  {50, "l"},  {40, "xl"},
                                                          {10, "x"},   {9, "ix"},   {5, "v"},   {4, "iv"},
                                                          {1, "i"}};
    QString text;
    for (const auto& [value, letters] : digits)
        for (; number >= value; number -= value)
            text += QLatin1String(letters);
    return text;
}

QString alphabetic(int number)
{
    // a..z, then aa..zz, as word processors count notes.
    const QChar letter(u'a' + (number - 1) % 26);
    return QString((number - 1) / 26 + 1, letter);
}

} // namespace

QString formatNumber(int number, NumberStyle style)
{
    if (number <= 0 || number > 3999)
        return QString::number(number);
    switch (style) {
    case NumberStyle::LowerRoman:
        return roman(number);
    case NumberStyle::UpperRoman:
        return roman(number).toUpper();
    case NumberStyle::LowerAlpha:
        return alphabetic(number);
    case NumberStyle::UpperAlpha:
        return alphabetic(number).toUpper();
    case NumberStyle::Arabic:
        break;
    }
    return QString::number(number);
}

bool DocumentInfo::isEmpty() const
{
    for (const QString* text : {&title, &subject, &author, &manager, &company, &lastAuthor, &category, &keywords,
                                &comment, &documentComment})
        if (!text->isEmpty())
            return false;
    return !created.isValid() && !revised.isValid() && !printed.isValid();
}

DocumentParts& DocumentParts::of(const QTextDocument& document)
{
    if (auto* existing = document.findChild<DocumentParts*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new DocumentParts(const_cast<QTextDocument*>(&document));
}

const DocumentParts* DocumentParts::find(const QTextDocument& document)
{
    return document.findChild<DocumentParts*>(QString(), Qt::FindDirectChildrenOnly);
}

DocumentParts::DocumentParts(QObject* parent) : QObject(parent) {}

void DocumentParts::clear()
{
    for (const Section& section : sectionList)
        for (const auto& band : section.bands)
            for (const QTextDocument* document : band)
                delete document;
    sectionList = {Section()};
    for (const Note& note : noteList)
        delete note.text;
    noteList.clear();
    facingPages = false;
    footnoteStyle = endnoteStyle = NumberStyle::Arabic;
    firstNoteNumber[0] = firstNoteNumber[1] = 1;
    noteRestart[0] = noteRestart[1] = NoteRestart::Never;
    info = DocumentInfo();
    unkept.clear();
    emit changed();
}

void DocumentParts::noteUnkept(UnkeptPart what)
{
    if (!unkept.contains(what))
        unkept.append(what);
}

bool DocumentParts::isEmpty() const
{
    return !hasHeadersOrFooters() && sectionList.size() == 1 && noteList.isEmpty() && info.isEmpty();
}

int DocumentParts::addSection(const Section& settings)
{
    sectionList.push_back(settings.settingsOnly());
    return sectionCount() - 1;
}

QTextDocument* DocumentParts::headerFooter(Band band, PageKind kind, int section) const
{
    return sectionList.at(section).own(band, kind);
}

QTextDocument& DocumentParts::makeHeaderFooter(Band band, PageKind kind, int section)
{
    QTextDocument*& document = sectionList.at(section).bands[int(band)][int(kind)];
    if (!document) {
        document = new QTextDocument(this);
        if (auto* body = qobject_cast<QTextDocument*>(parent()))
            document->setDefaultFont(body->defaultFont());
    }
    return *document;
}

void DocumentParts::removeHeaderFooter(Band band, PageKind kind, int section)
{
    QTextDocument*& document = sectionList.at(section).bands[int(band)][int(kind)];
    delete document;
    document = nullptr;
}

bool DocumentParts::hasHeadersOrFooters() const
{
    return std::any_of(sectionList.cbegin(), sectionList.cend(),
                       [](const Section& section) { return section.hasOwnHeadersOrFooters(); });
}

int DocumentParts::addNote(bool endnote)
{
    Note note;
    note.text = new QTextDocument(this);
    if (auto* body = qobject_cast<QTextDocument*>(parent()))
        note.text->setDefaultFont(body->defaultFont());
    note.endnote = endnote;
    noteList.append(note);
    return int(noteList.size()) - 1;
}

const Note* DocumentParts::findNote(int index) const
{
    return index >= 0 && index < noteList.size() ? &noteList[index] : nullptr;
}

QList<NoteMark> noteMarks(const QTextDocument& body)
{
    QList<NoteMark> marks;
    for (QTextBlock block = body.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(NoteIndexProperty))
                continue;
            const int note = format.intProperty(NoteIndexProperty);
            // One mark may be cut into fragments; consecutive pieces of one note are one mark.
            if (!marks.isEmpty() && marks.last().note == note
                && marks.last().position + marks.last().length == fragment.position())
                marks.last().length += fragment.length();
            else
                marks.append({fragment.position(), fragment.length(), note});
        }
    }
    return marks;
}

bool renumberNoteMarks(QTextDocument& body, const DocumentParts& parts)
{
    const QList<NoteMark> marks = noteMarks(body);
    const QList<SectionStartMark> sections = sectionStarts(body);
    QList<std::pair<NoteMark, QString>> rewrites;
    int counters[2] = {parts.firstNoteNumber[0] - 1, parts.firstNoteNumber[1] - 1};
    qsizetype section = 0;
    for (const NoteMark& mark : marks) {
        const Note* note = parts.findNote(mark.note);
        if (!note || !note->numbered)
            continue;
        for (; section + 1 < sections.size() && sections[section + 1].position <= mark.position; ++section)
            for (const int kind : {0, 1})
                if (parts.noteRestart[kind] == NoteRestart::EachSection)
                    counters[kind] = parts.firstNoteNumber[kind] - 1;
        const QString number = formatNumber(++counters[note->endnote], note->endnote ? parts.endnoteStyle
                                                                                  : parts.footnoteStyle);
        QTextCursor cursor(&body);
        cursor.setPosition(mark.position);
        cursor.setPosition(mark.position + mark.length, QTextCursor::KeepAnchor);
        if (cursor.selectedText() != number)
            rewrites.append({mark, number});
    }
    // From the end, so that the positions still to come stay right.
    for (auto it = rewrites.crbegin(); it != rewrites.crend(); ++it) {
        QTextCursor cursor(&body);
        cursor.setPosition(it->first.position + 1);
        const QTextCharFormat format = cursor.charFormat();
        cursor.setPosition(it->first.position);
        cursor.setPosition(it->first.position + it->first.length, QTextCursor::KeepAnchor);
        cursor.insertText(it->second, format);
    }
    return !rewrites.isEmpty();
}

} // namespace penmark::platform
