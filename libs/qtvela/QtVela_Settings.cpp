#include "QtVela_Settings.h"

#include <algorithm>

#include <QCheckBox>
#include <QProcess>
#include <QSettings>

#include <KOR_ArgParser.h>

#include "QtVela_Directories.h"
#include "QtVela_LanguageHandler.h"
#include "QtVela_SettingsNumbers.h"

namespace QtVela {

namespace {

const char * const DO_NOT_SHOW_AGAIN_DIALOGS = "DoNotShowAgainDialogs";
const char * const DO_NOT_SHOW_AGAIN_ANSWERS = "DoNotShowAgainDialogsAnswer";

/*! The indexes (from 0) of the entries of the array that QSettings::beginReadArray() just began
	with the stored size 'size', in ascending order. The size is only what the store claims: a
	garbled or foreign store may give a count far beyond its entries, so only the entries that
	are there are visited.
*/
QList<int> storedArrayIndexes(const QSettings & settings, int size) {
	QList<int> indexes;
	const QStringList groups = settings.childGroups();
	for (const QString & group : groups) {
		bool ok = false;
		const int number = group.toInt(&ok);
		// the store counts array entries from 1
		if (ok && number >= 1 && number <= size)
			indexes << number - 1;
	}
	std::sort(indexes.begin(), indexes.end());
	return indexes;
}

/*! A message box with the check box "Do not show this dialog again." below its text. */
class DoNotShowAgainBox {
public:
	DoNotShowAgainBox(QMessageBox::Icon icon, QWidget * parent, const QString & title, const QString & text,
					  QMessageBox::StandardButtons buttons) :
		m_box(icon, title, text, buttons, parent)
	{
		m_box.setCheckBox(new QCheckBox(QCoreApplication::translate("Settings", "Do not show this dialog again.")));
	}
	/*! Runs the box modally; returns the pressed button. */
	int exec() { return m_box.exec(); }
	bool ticked() const { return m_box.checkBox()->isChecked(); }

private:
	QMessageBox	m_box;
};

} // namespace


Settings::Settings(const QString & organization, const QString & appName) :
	m_organization(organization),
	m_appName(appName),
	m_noSplashScreen(false),
	m_maxRecentProjects(10),
	m_maxNumUndoSteps(50),
	// the owner calls setDefaults() before anything reads these; they hold the defaults already
	m_dontUseNativeDialogs(true),
	m_userLogLevelConsole(1),
	m_userLogLevelLogfile(2)
{
}


Settings::~Settings() {
}


void Settings::setDefaults() {
	m_installDir = Directories::programDir();
	m_noSplashScreen = false;
	m_maxRecentProjects = 10;
	m_maxNumUndoSteps = 10000;
	m_lastProjectFile.clear();
	m_textEditorExecutable = "geany";
	m_dontUseNativeDialogs = true;
	m_userLogLevelConsole = 1;
	m_userLogLevelLogfile = 2;
}


void Settings::updateArgParser(KOR::ArgParser & argParser) {
	argParser.addOption(0, "no-splash", "Disables splash screen.", "true|false", "false");
	addLanguageOption(argParser);
}


void Settings::addLanguageOption(KOR::ArgParser & argParser) {
	argParser.addOption(0, "lang", "Specify the program language using a 2 character language ID.",
						LanguageHandler::shippedLanguagesText().toStdString(), "en");
}


void Settings::applyCommandLineArgs(const KOR::ArgParser & argParser) {
	if (argParser.option("no-splash") == "true")
		m_noSplashScreen = true;
	if (argParser.hasOption("lang"))
		m_langId = QString::fromStdString(argParser.option("lang"));
	// m_args[0] is the program path
	if (argParser.m_args.size() > 1) {
		m_initialProjectFile = QString::fromStdString(argParser.m_args[1]);
		if (m_initialProjectFile.startsWith("file://", Qt::CaseSensitive))
			m_initialProjectFile.remove(0, 7);
	}
}


void Settings::read() {
	QSettings settings(m_organization, m_appName);
	m_lastProjectFile = settings.value("LastProjectFile", QString()).toString();
	m_recentProjects = settings.value("RecentProjects", QStringList()).toStringList();
	// a stored text that is no number is named and the default kept
	m_maxRecentProjects = settingUnsigned(settings, "MaxRecentProjects", m_maxRecentProjects);
	m_maxNumUndoSteps = settingUnsigned(settings, "MaxNumUndoSteps", m_maxNumUndoSteps);
	const QString textEditor = settings.value("TextEditorExecutable", m_textEditorExecutable).toString();
	if (!textEditor.isEmpty())
		m_textEditorExecutable = textEditor;
	m_langId = settings.value("LangID", QString()).toString();
	m_userLogLevelConsole = settingInt(settings, "UserLogLevelConsole", m_userLogLevelConsole);
	m_userLogLevelLogfile = settingInt(settings, "UserLogLevelLogfile", m_userLogLevelLogfile);
	m_dontUseNativeDialogs = settings.value("DontUseNativeDialogs", m_dontUseNativeDialogs).toBool();

	int count = settings.beginReadArray(DO_NOT_SHOW_AGAIN_DIALOGS);
	for (int i : storedArrayIndexes(settings, count)) {
		settings.setArrayIndex(i);
		const QString dialogId = settings.value("DialogID", QString()).toString();
		if (dialogId.isEmpty())
			continue;
		m_doNotShowAgainDialogs[dialogId] = settings.value("Checked", false).toBool();
	}
	settings.endArray();

	count = settings.beginReadArray(DO_NOT_SHOW_AGAIN_ANSWERS);
	for (int i : storedArrayIndexes(settings, count)) {
		settings.setArrayIndex(i);
		const QString dialogId = settings.value("DialogID", QString()).toString();
		if (dialogId.isEmpty())
			continue;
		m_doNotShowAgainDialogAnswers[dialogId] = settingInt(settings, "Answer", 0);
	}
	settings.endArray();
}


void Settings::readMainWindowSettings(QByteArray & geometry, QByteArray & state) {
	QSettings settings(m_organization, m_appName);
	geometry = settings.value("MainWindowGeometry", QByteArray()).toByteArray();
	state = settings.value("MainWindowState", QByteArray()).toByteArray();
}


void Settings::write(QByteArray geometry, QByteArray state) {
	QSettings settings(m_organization, m_appName);
	settings.setValue("LastProjectFile", m_lastProjectFile);
	settings.setValue("RecentProjects", m_recentProjects);
	settings.setValue("MaxRecentProjects", m_maxRecentProjects);
	settings.setValue("MaxNumUndoSteps", m_maxNumUndoSteps);
	settings.setValue("TextEditorExecutable", m_textEditorExecutable);
	// an empty id would make the next start forget the language the program ran in (which the
	// language handler stored when it installed it)
	if (!m_langId.isEmpty())
		settings.setValue("LangID", m_langId);
	settings.setValue("UserLogLevelConsole", m_userLogLevelConsole);
	settings.setValue("UserLogLevelLogfile", m_userLogLevelLogfile);
	settings.setValue("DontUseNativeDialogs", m_dontUseNativeDialogs);
	settings.setValue("MainWindowGeometry", geometry);
	settings.setValue("MainWindowState", state);

	// entries of a longer array written before would stay behind the new size: gone first
	settings.remove(DO_NOT_SHOW_AGAIN_DIALOGS);
	// without a fixed size, the stored size is the number of entries written; the map iterates
	// in ascending id order
	settings.beginWriteArray(DO_NOT_SHOW_AGAIN_DIALOGS);
	int index = 0;
	for (auto it = m_doNotShowAgainDialogs.constBegin(); it != m_doNotShowAgainDialogs.constEnd(); ++it) {
		settings.setArrayIndex(index++);
		settings.setValue("DialogID", it.key());
		settings.setValue("Checked", it.value());
	}
	settings.endArray();

	settings.remove(DO_NOT_SHOW_AGAIN_ANSWERS);
	settings.beginWriteArray(DO_NOT_SHOW_AGAIN_ANSWERS);
	index = 0;
	for (auto it = m_doNotShowAgainDialogAnswers.constBegin(); it != m_doNotShowAgainDialogAnswers.constEnd(); ++it) {
		settings.setArrayIndex(index++);
		settings.setValue("DialogID", it.key());
		settings.setValue("Answer", it.value());
	}
	settings.endArray();
}


bool Settings::openFileInTextEditor(QWidget * parent, const QString & filepath) const {
	if (m_textEditorExecutable.isEmpty()) {
		QMessageBox::critical(parent, tr("Missing user preferences"),
							  tr("Please open the preferences dialog and specify a text editor first!"),
							  QMessageBox::Ok);
		return false;
	}
	// the path is one argument of its own: blanks or quotes in it never reach a shell
	if (QProcess::startDetached(m_textEditorExecutable, QStringList() << filepath))
		return true;
	QMessageBox::critical(parent, tr("Error starting external application"),
						  tr("Text editor '%1' could not be started.").arg(m_textEditorExecutable),
						  QMessageBox::Ok);
	return false;
}


void Settings::showDoNotShowAgainMessage(QWidget * parent, const QString & dialogId,
										 const QString & title, const QString & msg)
{
	if (m_doNotShowAgainDialogs.value(dialogId, false))
		return;
	DoNotShowAgainBox box(QMessageBox::Information, parent, title, msg, QMessageBox::Ok);
	box.exec();
	if (box.ticked())
		m_doNotShowAgainDialogs[dialogId] = true;
}


int Settings::showDoNotShowAgainQuestion(QWidget * parent, const QString & dialogId,
										 const QString & title, const QString & question,
										 QMessageBox::StandardButtons buttons)
{
	if (m_doNotShowAgainDialogs.value(dialogId, false)) {
		// an id switched off by the information box has no answer: 0 (no button) is remembered
		auto it = m_doNotShowAgainDialogAnswers.find(dialogId);
		if (it == m_doNotShowAgainDialogAnswers.end())
			it = m_doNotShowAgainDialogAnswers.insert(dialogId, 0);
		return it.value();
	}
	DoNotShowAgainBox box(QMessageBox::Question, parent, title, question, buttons);
	const int result = box.exec();
	if (box.ticked()) {
		m_doNotShowAgainDialogs[dialogId] = true;
		m_doNotShowAgainDialogAnswers[dialogId] = result;
	}
	return result;
}

} // namespace QtVela
