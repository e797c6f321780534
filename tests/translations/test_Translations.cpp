#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

const char * const SHIPPED_FILE = HYGRION_SOURCE_DIR "/resources/translations/Hygrion6_de.ts";

/*! The source folders whose texts the German file translates: the main program, the libraries
	it shows and the post-processing program it starts. (The solver's window has no translator.)
*/
const char * const SOURCE_FOLDERS[] = { "app", "libs/qtvela", "libs/chartelle", "libs/mteogui", "apps/postproc" };

/*! Helpers that translate in the context of the class that uses them, given at run time: lupdate
	files their texts under the helper's own name; each must be translated in every user's context.
*/
const std::map<QString, QStringList> RUN_TIME_CONTEXTS = {
	{ "HyrReportFrameOutputsCommon", { "HyrReportFrameOutputs1D", "HyrReportFrameOutputs2D" } },
	{ "HyrReportFrostRiskCheck", { "HyrReportFrameAssessmentFrostRisk", "HyrReportFrameAssessmentFrostRisk2D" } },
	{ "HyrIndoorClimatePreview::WTACharts", { "HyrInterfaceEditWidgetIndoorWTA2014", "HyrInterfaceEditWidgetIndoorWTA2025" } },
};

struct Message {
	QString	m_context;
	QString	m_source;
	QString	m_comment;
	QString	m_translation;
	/*! The translation's type attribute ("unfinished", "vanished", "obsolete"); empty when finished. */
	QString	m_type;
	qint64	m_line = 0;
};

struct TsFile {
	std::vector<Message>	m_messages;
	/*! Every context name in the order of the file, repeated as often as it appears. */
	QStringList				m_contexts;
	QString					m_error;
};

TsFile readTs(const QString & path) {
	TsFile ts;
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly)) {
		ts.m_error = "cannot open " + path;
		return ts;
	}
	QXmlStreamReader xml(&file);
	QString context;
	Message message;
	while (!xml.atEnd()) {
		xml.readNext();
		if (!xml.isStartElement())
			continue;
		const QStringView name = xml.name();
		if (name == QLatin1String("name")) {
			context = xml.readElementText();
			ts.m_contexts.push_back(context);
		}
		else if (name == QLatin1String("message")) {
			message = Message();
			message.m_context = context;
			message.m_line = xml.lineNumber();
		}
		else if (name == QLatin1String("source"))
			message.m_source = xml.readElementText();
		else if (name == QLatin1String("comment"))
			message.m_comment = xml.readElementText();
		else if (name == QLatin1String("translation")) {
			message.m_type = xml.attributes().value("type").toString();
			message.m_translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
			ts.m_messages.push_back(message);
		}
	}
	if (xml.hasError())
		ts.m_error = QString("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
	return ts;
}

using Key = std::tuple<QString, QString, QString>;

/*! The placeholders of a text ("%1" … "%99", "%L1" counted as "%1"), as a set. */
std::set<QString> placeholders(const QString & text) {
	static const QRegularExpression placeholder("%L?(\\d{1,2})");
	std::set<QString> found;
	for (const QRegularExpressionMatch & m : placeholder.globalMatch(text))
		found.insert(m.captured(1));
	return found;
}

std::string show(const Message & m) {
	return QString("%1:%2 [%3] \"%4\"").arg(SHIPPED_FILE).arg(m.m_line).arg(m.m_context, m.m_source).toStdString();
}

} // namespace


// Each context once, each message once in it, each with a finished German text that keeps the
// placeholders of its source text.
TEST(Translations, ShippedGermanFileIsCompleteAndSound) {
	const TsFile ts = readTs(SHIPPED_FILE);
	ASSERT_TRUE(ts.m_error.isEmpty()) << ts.m_error.toStdString();
	ASSERT_GT(ts.m_messages.size(), 1000u);

	std::map<QString, int> contextCount;
	for (const QString & c : ts.m_contexts)
		++contextCount[c];
	for (const auto & c : contextCount)
		EXPECT_EQ(c.second, 1) << "context " << c.first.toStdString() << " appears " << c.second << " times";

	std::set<Key> seen;
	for (const Message & m : ts.m_messages) {
		EXPECT_TRUE(seen.insert(Key(m.m_context, m.m_source, m.m_comment)).second) << "twice: " << show(m);
		EXPECT_TRUE(m.m_type.isEmpty()) << m.m_type.toStdString() << ": " << show(m);
		EXPECT_FALSE(m.m_translation.isEmpty()) << "no German text: " << show(m);
		EXPECT_EQ(placeholders(m.m_source), placeholders(m.m_translation))
			<< show(m) << " -> \"" << m.m_translation.toStdString() << "\"";
	}
}


// lupdate over the sources into a file of its own: every source text it finds must have a
// finished German text in the shipped file, in the context it is translated in at run time.
TEST(Translations, EverySourceTextHasAGermanText) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString fresh = dir.path() + "/fresh_de.ts";
	QStringList args = { "-no-obsolete", "-locations", "none", "-silent" };
	for (const char * folder : SOURCE_FOLDERS)
		args << QString(HYGRION_SOURCE_DIR) + "/" + folder;
	args << "-ts" << fresh;
	QProcess lupdate;
	lupdate.start(HYGRION_LUPDATE, args);
	ASSERT_TRUE(lupdate.waitForFinished(240000)) << lupdate.errorString().toStdString();
	ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

	const TsFile found = readTs(fresh);
	ASSERT_TRUE(found.m_error.isEmpty()) << found.m_error.toStdString();
	// the sources hold thousands of texts: an empty scan would pass everything
	ASSERT_GT(found.m_messages.size(), 4000u);

	const TsFile shipped = readTs(SHIPPED_FILE);
	ASSERT_TRUE(shipped.m_error.isEmpty()) << shipped.m_error.toStdString();
	std::set<Key> finished;
	for (const Message & m : shipped.m_messages)
		if (m.m_type.isEmpty() && !m.m_translation.isEmpty())
			finished.insert(Key(m.m_context, m.m_source, m.m_comment));

	std::vector<std::string> missing;
	for (const Message & m : found.m_messages) {
		const auto runTime = RUN_TIME_CONTEXTS.find(m.m_context);
		const QStringList contexts = runTime == RUN_TIME_CONTEXTS.end() ? QStringList{ m.m_context } : runTime->second;
		for (const QString & context : contexts)
			if (finished.count(Key(context, m.m_source, m.m_comment)) == 0)
				missing.push_back(QString("[%1] \"%2\"").arg(context, m.m_source).toStdString());
	}
	std::string list;
	for (const std::string & m : missing)
		list += "\n  " + m;
	EXPECT_TRUE(missing.empty()) << missing.size() << " source texts without a German text in " << SHIPPED_FILE << ":" << list;
}
