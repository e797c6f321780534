/*
 * Holds the interface's one out-of-line definition, the defaulted virtual destructor.
 */
#include "QtVela_ReportDocumentWriter.h"

namespace QtVela {

ReportDocumentWriter::~ReportDocumentWriter() = default;

} // namespace QtVela
