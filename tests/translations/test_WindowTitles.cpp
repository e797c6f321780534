// Designer gives every new dialog form the window title "Dialog": no window of the graphical
// programs may keep it, neither in a form nor set in code.

#include <string>
#include <vector>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

/*! The folders of the graphical programs and their libraries. */
const char * const GUI_FOLDERS[] = { "app", "libs", "apps" };

/*! The window title of a Designer form (empty when it has none); 'error' gets a parse error. */
QString formWindowTitle(const QString & path, QString & error) {
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly)) {
		error = "cannot open";
		return QString();
	}
	QXmlStreamReader xml(&file);
	bool titleProperty = false;
	while (!xml.atEnd()) {
		xml.readNext();
		if (!xml.isStartElement())
			continue;
		if (xml.name() == QLatin1String("property"))
			titleProperty = xml.attributes().value("name") == QLatin1String("windowTitle");
		else if (titleProperty && xml.name() == QLatin1String("string"))
			return xml.readElementText();
	}
	if (xml.hasError())
		error = xml.errorString();
	return QString();
}

} // namespace


TEST(SourceTexts, NoWindowTitledJustDialog) {
	const QRegularExpression titleInCode("setWindowTitle\\(\\s*(tr\\(\\s*)?\"Dialog\"");
	ASSERT_TRUE(titleInCode.isValid());
	std::vector<std::string> found;
	int forms = 0;
	for (const char * folder : GUI_FOLDERS) {
		QDirIterator it(QString(HYGRION_SOURCE_DIR) + "/" + folder, { "*.ui", "*.cpp", "*.h" }, QDir::Files,
						QDirIterator::Subdirectories);
		while (it.hasNext()) {
			const QString path = it.next();
			const std::string shown = path.mid(QString(HYGRION_SOURCE_DIR).size() + 1).toStdString();
			if (path.endsWith(".ui")) {
				++forms;
				QString error;
				if (formWindowTitle(path, error) == "Dialog")
					found.push_back(shown + ": form title");
				EXPECT_TRUE(error.isEmpty()) << shown << ": " << error.toStdString();
				continue;
			}
			QFile file(path);
			ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << shown;
			const QString text = QString::fromUtf8(file.readAll());
			for (const QRegularExpressionMatch & m : titleInCode.globalMatch(text))
				found.push_back(shown + ":" + std::to_string(text.left(m.capturedStart()).count('\n') + 1));
		}
	}
	// the programs have well over a hundred forms: an empty scan would pass everything
	EXPECT_GT(forms, 100);
	std::string list;
	for (const std::string & f : found)
		list += "\n  " + f;
	EXPECT_TRUE(found.empty()) << found.size() << " windows titled \"Dialog\":" << list;
}
