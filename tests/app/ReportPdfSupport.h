#ifndef ReportPdfSupportH
#define ReportPdfSupportH

// Reports printed to PDF by the program report_pdf (REPORT_PDF_PROGRAM, its path) and read back
// with pdftotext.

#include <vector>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace test {

/*! Runs the PDF program with the arguments; its exit code (-1 when it did not finish). */
inline int runReportPdf(const QStringList & arguments, QString * errors = nullptr) {
	QProcess process;
	QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
	env.insert("QT_QPA_PLATFORM", "offscreen");
	// numbers without group separators, whatever the machine's locale
	env.insert("LC_ALL", "C");
	process.setProcessEnvironment(env);
	process.start(REPORT_PDF_PROGRAM, arguments);
	if (!process.waitForFinished(120000))
		return -1;
	if (errors != nullptr)
		*errors = QString::fromLocal8Bit(process.readAllStandardError());
	return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

/*! The text of a PDF file (pdftotext with layout); empty when it cannot be read. */
inline QString pdfText(const QString & pdf) {
	QProcess process;
	process.start("pdftotext", { "-layout", pdf, "-" });
	if (!process.waitForFinished(60000))
		return QString();
	return QString::fromUtf8(process.readAllStandardOutput());
}

/*! A word of a PDF page with its box in points (origin at the top left of the page). */
struct PdfWord {
	QString	text;
	double	xMin = 0;
	double	yMin = 0;
	double	xMax = 0;
	double	yMax = 0;
};

/*! A page of a PDF: its size in points and its words (pdftotext -bbox); no words and size 0
	when it cannot be read.
*/
struct PdfPageWords {
	double					width = 0;
	double					height = 0;
	std::vector<PdfWord>	words;
};

inline PdfPageWords pdfWords(const QString & pdf, int page) {
	PdfPageWords result;
	QProcess process;
	process.start("pdftotext", { "-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-" });
	if (!process.waitForFinished(60000))
		return result;
	const QString xhtml = QString::fromUtf8(process.readAllStandardOutput());
	const QRegularExpression pageSize("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"");
	const QRegularExpressionMatch size = pageSize.match(xhtml);
	if (size.hasMatch()) {
		result.width = size.captured(1).toDouble();
		result.height = size.captured(2).toDouble();
	}
	const QRegularExpression word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
	for (QRegularExpressionMatchIterator it = word.globalMatch(xhtml); it.hasNext();) {
		const QRegularExpressionMatch m = it.next();
		result.words.push_back(PdfWord{ m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
										m.captured(3).toDouble(), m.captured(4).toDouble() });
	}
	return result;
}

} // namespace test

#endif // ReportPdfSupportH
