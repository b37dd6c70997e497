// Print and PDF draw a metafile picture from the metafile itself, so that its lines stay
// sharp and its words stay text; the screen keeps showing the picture's image.
#pragma once

class QTextDocument;

namespace penmark::platform {

// Makes the document's layout draw metafile pictures from their kept bytes (every other
// picture from its image, as on the screen). For the copies laid out for print and PDF.
void drawMetafilesAsVectors(QTextDocument& document);

} // namespace penmark::platform
