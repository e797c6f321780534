#ifndef QtVelaPdfTestSupportH
#define QtVelaPdfTestSupportH

// Printing reports to PDF and reading the files back with poppler's tools.

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace test {

/*! A4, 20 mm margins, PDF into the file. */
inline void setUpPdfPrinter(QPrinter & printer, const QString & fileName) {
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setOutputFileName(fileName);
	printer.setPageSize(QPageSize(QPageSize::A4));
	printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
}

/*! Standard output of the program; "failed: ..." when it cannot run or fails. */
inline QString runTool(const QString & program, const QStringList & arguments) {
	QProcess process;
	process.start(program, arguments);
	if (!process.waitForFinished(60000) || process.exitCode() != 0)
		return QString("failed: %1 %2").arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
	return QString::fromUtf8(process.readAllStandardOutput());
}

/*! Page count by pdfinfo; -1 when it cannot be read. */
inline int pdfPages(const QString & fileName) {
	const QStringList lines = runTool("pdfinfo", { fileName }).split('\n');
	for (const QString & line : lines) {
		if (line.startsWith("Pages:"))
			return line.mid(6).trimmed().toInt();
	}
	return -1;
}

/*! Text of one page by pdftotext (layout kept). */
inline QString pdfText(const QString & fileName, int page) {
	return runTool("pdftotext", { "-layout", "-f", QString::number(page), "-l", QString::number(page), fileName, "-" });
}

} // namespace test

#endif // QtVelaPdfTestSupportH
