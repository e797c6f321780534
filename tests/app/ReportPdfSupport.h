#ifndef ReportPdfSupportH
#define ReportPdfSupportH

// Reports printed to PDF by the program report_pdf (REPORT_PDF_PROGRAM, its path) and read back
// with pdftotext.

#include <QProcess>
#include <QProcessEnvironment>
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

} // namespace test

#endif // ReportPdfSupportH
