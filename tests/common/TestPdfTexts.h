#ifndef TestPdfTextsH
#define TestPdfTextsH

// The texts of a PDF with the size of their fonts, read with poppler's pdftohtml.

#include <map>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace test {

/*! "size text" for every text of a PDF, in the order pdftohtml gives them (its XML at zoom 1:
	the size of each text's font in points; a rotated text comes in pieces, in order); empty when
	pdftohtml fails.
*/
inline QStringList pdfTextSizes(const QString & pdf) {
	QProcess process;
	process.start("pdftohtml", { "-xml", "-i", "-stdout", "-q", "-zoom", "1", pdf });
	if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
		return {};
	const QString xml = QString::fromUtf8(process.readAllStandardOutput());
	std::map<QString, QString> sizes;
	const QRegularExpression fontspec("<fontspec id=\"(\\d+)\" size=\"(-?[0-9.]+)\"");
	for (QRegularExpressionMatchIterator it = fontspec.globalMatch(xml); it.hasNext();) {
		const QRegularExpressionMatch m = it.next();
		sizes[m.captured(1)] = m.captured(2);
	}
	QStringList texts;
	const QRegularExpression text("<text [^>]*font=\"(\\d+)\"[^>]*>(.*)</text>");
	for (QRegularExpressionMatchIterator it = text.globalMatch(xml); it.hasNext();) {
		const QRegularExpressionMatch m = it.next();
		texts << sizes[m.captured(1)] + " " + m.captured(2);
	}
	return texts;
}

} // namespace test

#endif // TestPdfTextsH
