#include "HyrMessageHandler.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

/*! The context of the library lines' translations. */
const char * const LIBRARY_LINES_CONTEXT = "HyrMessageHandler";

/*! Lines that the non-graphical libraries write into the application log while the program
	reads the material database, opens a project and removes unused definitions (Clean project,
	FMU and package export). These libraries are shared with the command-line solvers, whose
	logs stay English for the scripts that read them; the program shows these lines in its own
	language. Each text is a whole line without its line feed; %1, %2 stand for what the library
	fills in (a file or material name, a number) and are carried over as they are.
*/
const char * const LIBRARY_LINES[] = {
	// materials library: reading and preparing material files
	QT_TRANSLATE_NOOP("HyrMessageHandler", "Reading material file '%1'."),
	QT_TRANSLATE_NOOP("HyrMessageHandler", "Preparing material '%1' ID: %2 for calculation."),
	QT_TRANSLATE_NOOP("HyrMessageHandler", "Cannot open file: '%1'"),
	// project library: removing unused definitions
	QT_TRANSLATE_NOOP("HyrMessageHandler", "Removed unused definitions from project"),
	QT_TRANSLATE_NOOP("HyrMessageHandler", "%1 materials (of %2) used:"),
	QT_TRANSLATE_NOOP("HyrMessageHandler", "%1 interface definitions (of %2) used:"),
	QT_TRANSLATE_NOOP("HyrMessageHandler", "%1 initial conditions (of %2) used:"),
	QT_TRANSLATE_NOOP("HyrMessageHandler", "%1 field conditions (of %2) used:"),
	QT_TRANSLATE_NOOP("HyrMessageHandler", "%1 contact conditions (of %2) used:"),
	QT_TRANSLATE_NOOP("HyrMessageHandler", "%1 boundary conditions (of %2) used:"),
	QT_TRANSLATE_NOOP("HyrMessageHandler", "%1 climate conditions (of %2) used:"),
	QT_TRANSLATE_NOOP("HyrMessageHandler", "%1 output file definition (of %2) used:"),
	QT_TRANSLATE_NOOP("HyrMessageHandler", "%1 output grids (of %2) used:"),
};

/*! One library line split at its placeholders: m_texts holds the fixed texts around them (one more
	than there are placeholders), m_numbers the placeholder numbers in the order they appear.
*/
struct LinePattern {
	const char *	m_source = nullptr;
	QStringList		m_texts;
	QList<int>		m_numbers;
};

/*! Splits a text at its placeholders %1 … %9. */
LinePattern splitAtPlaceholders(const char * source) {
	LinePattern pattern;
	pattern.m_source = source;
	const QString text = QString::fromUtf8(source);
	QString fixed;
	for (int i = 0; i < text.size(); ++i) {
		if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
			pattern.m_texts.push_back(fixed);
			pattern.m_numbers.push_back(text[i + 1].digitValue());
			fixed.clear();
			++i;
		}
		else
			fixed += text[i];
	}
	pattern.m_texts.push_back(fixed);
	return pattern;
}

/*! The library lines, split once (a function-local static: built safely on the first call from
	whichever thread logs first).
*/
const std::vector<LinePattern> & linePatterns() {
	static const std::vector<LinePattern> patterns = []() {
		std::vector<LinePattern> list;
		for (const char * source : LIBRARY_LINES)
			list.push_back(splitAtPlaceholders(source));
		return list;
	}();
	return patterns;
}

/*! True when the whole line is the pattern with some text in place of each placeholder; the
	placeholders' texts go into values (by placeholder number). A placeholder takes the shortest
	text after which the pattern's next fixed text follows; the last one runs to the final fixed
	text at the line's end.
*/
bool matches(const LinePattern & pattern, const QString & line, QStringList & values) {
	const QStringList & texts = pattern.m_texts;
	if (!line.startsWith(texts.front()))
		return false;
	values = QStringList(10, QString());
	if (pattern.m_numbers.isEmpty())
		return line.size() == texts.front().size();
	const qsizetype endOfValues = line.size() - texts.back().size();
	if (endOfValues < texts.front().size() || !line.endsWith(texts.back()))
		return false;
	qsizetype pos = texts.front().size();
	for (qsizetype i = 0; i < pattern.m_numbers.size(); ++i) {
		qsizetype end = endOfValues;
		if (i + 1 < pattern.m_numbers.size()) {
			end = line.indexOf(texts[i + 1], pos);
			if (end < 0 || end > endOfValues)
				return false;
		}
		values[pattern.m_numbers[i]] = line.mid(pos, end - pos);
		pos = end + texts[i + 1].size();
	}
	return pos == line.size();
}

/*! The line in the program's language when it is one of the library lines and a translation is
	installed; otherwise the line as it is. The placeholders of the translation are filled in one
	pass, so that a '%2' inside a file name stays as it is.
*/
QString translatedLine(const QString & line) {
	QStringList values;
	for (const LinePattern & pattern : linePatterns()) {
		if (!matches(pattern, line, values))
			continue;
		const QString translation = QCoreApplication::translate(LIBRARY_LINES_CONTEXT, pattern.m_source);
		if (translation == QString::fromUtf8(pattern.m_source))
			return line;
		QString result;
		for (qsizetype i = 0; i < translation.size(); ++i) {
			if (translation[i] == '%' && i + 1 < translation.size() && translation[i + 1] >= '1'
				&& translation[i + 1] <= '9')
			{
				result += values[translation[i + 1].digitValue()];
				++i;
			}
			else
				result += translation[i];
		}
		return result;
	}
	return line;
}

/*! The text with each of its lines that is a library line translated; line feeds, the text
	around them and every other line stay as they are.
*/
std::string translatedLibraryLines(const std::string & text) {
	const QString original = QString::fromUtf8(text.c_str(), static_cast<qsizetype>(text.size()));
	const QStringList lines = original.split('\n');
	QStringList translated;
	bool changed = false;
	for (const QString & line : lines) {
		translated.push_back(translatedLine(line));
		changed = changed || translated.back() != line;
	}
	if (!changed)
		return text;
	return translated.join('\n').toStdString();
}

} // namespace


HyrMessageHandler::HyrMessageHandler(QObject * parent) :
	QObject(parent)
{
}


HyrMessageHandler::~HyrMessageHandler() {
	// the base destructor closes the log file and hands the registry back to its default handler
}


void HyrMessageHandler::msg(const std::string & text, KOR::msg_type_t type, const char * functionId,
							int verbosityLevel)
{
	// a continuation is a piece of a line: only whole lines are translated
	const std::string shown = type == KOR::MSG_CONT ? text : translatedLibraryLines(text);
	KOR::MessageHandler::msg(shown, type, functionId, verbosityLevel);
	if (consoleVerbosityLevel() >= verbosityLevel)
		emit msgReceived(type, QString::fromUtf8(shown.c_str(), static_cast<int>(shown.size())).trimmed());
}
