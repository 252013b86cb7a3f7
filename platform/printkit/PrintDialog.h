#pragma once

namespace tq {

// How a print job is started: the print dialog, a preview first, or
// straight into a PDF file. This build writes every job to a PDF file.
enum PrintDialog { ePrintDialog = 0, ePrintPreview = 1, ePrintToPdf = 2 };

} // namespace tq
