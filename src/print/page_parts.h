// The pieces a page shows beside the body's text: headers, footers and notes,
// each a small document laid out against the paginator's device.
#pragma once

#include "platform/document_sections.h"

#include <QPointF>
#include <memory>

class QPainter;
class QPaintDevice;
class QTextDocument;

namespace penmark::print {

// A copy of a header, footer or note laid out at the text width, in the device's units.
std::unique_ptr<QTextDocument> layOutPart(const QTextDocument& part, double width, QPaintDevice& device);
// A note as printed: its number or mark, superscript, before its text.
std::unique_ptr<QTextDocument> layOutNote(const QTextDocument& note, const QString& mark, double width,
                                          QPaintDevice& device);
// Puts the page's values into the fields of a laid-out header or footer: its number
// (written in the style given), the document's page count and its section's.
void fillFields(QTextDocument& part, int page, int pageCount, int sectionPages,
                platform::NumberStyle pageStyle = platform::NumberStyle::Arabic);
// The height of a laid-out part in the device's units.
double partHeight(const QTextDocument& part);
// Draws a part laid out on a device of twips with its top left corner at a point.
void drawPart(QPainter& painter, const QTextDocument& part, QPointF topLeftTwips);

} // namespace penmark::print
