#pragma once

namespace tq {

// How a print job is started: the print dialog, a preview first, or
// straight into a PDF file. This build prints into PDF files; the preview
// shows the pages before.
enum PrintDialog { ePrintDialog = 0, ePrintPreview = 1, ePrintToPdf = 2 };

} // namespace tq
