#ifndef QtVela_SettingsH
#define QtVela_SettingsH

#include <QByteArray>
#include <QCoreApplication>
#include <QMap>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include "QtVela_Export.h"

class QWidget;

namespace KOR {
	class ArgParser;
}

namespace QtVela {

/*! The settings that every graphical program of the suite shares: last and recent project files,
	undo steps, the external text editor, language, log levels, the native-dialog switch, the
	main window's geometry and the answers of the message boxes that the user switched off.

	A program derives its own settings class, overrides setDefaults(), read(),
	readMainWindowSettings() and write() (each calling the base operation first) and keeps one
	instance. Start-up order: construct, setDefaults(), read(), updateArgParser() on the
	program's parser, parse, applyCommandLineArgs(); readMainWindowSettings() when the main window
	is built, write() at shutdown.

	Every read and write opens its own QSettings store named by m_organization and m_appName;
	all keys lie at the top level. The members are public: preferences dialogs and the program
	read and change them directly. GUI thread only.
*/
class QTVELA_EXPORT Settings {
	Q_DECLARE_TR_FUNCTIONS(Settings)
public:
	/*! Stores the names of the settings store; the other members get their construction values
		(setDefaults() gives the program defaults).
	*/
	Settings(const QString & organization, const QString & appName);
	virtual ~Settings();

	/*! Sets the program defaults: installation directory (the application directory), no splash
		suppression, 10 recent projects, 10000 undo steps, no last project, "geany" as text
		editor, Qt's own file dialogs, log levels 1 (console) and 2 (log file). Recent projects,
		language, initial project file and the two suppression maps keep their values.
	*/
	virtual void setDefaults();
	/*! Registers the options "no-splash" and "lang" (no short forms). */
	virtual void updateArgParser(KOR::ArgParser & argParser);
	/*! Registers the option "lang" alone, as updateArgParser() does: for the suite's other
		graphical programs, which take the language as the main program does.
	*/
	static void addLanguageOption(KOR::ArgParser & argParser);
	/*! Takes over the parsed options "no-splash" (only ever switches the splash screen off) and
		"lang" (when given with a value), and the first positional argument as initial project
		file; a leading "file://" is removed.
	*/
	virtual void applyCommandLineArgs(const KOR::ArgParser & argParser);
	/*! Reads every shared key except the window keys, and both suppression arrays. */
	virtual void read();
	/*! Reads the main window's geometry and state (empty when not stored). */
	virtual void readMainWindowSettings(QByteArray & geometry, QByteArray & state);
	/*! Writes every shared key, the window's geometry and state, and both suppression arrays. */
	virtual void write(QByteArray geometry, QByteArray state);

	/*! Starts the text editor m_textEditorExecutable as a detached process with the file as its
		only argument (no shell is involved). Shows a critical message box and returns false when
		no editor is set or it cannot be started.
	*/
	bool openFileInTextEditor(QWidget * parent, const QString & filepath) const;

	/*! Shows a modal information box with the check box "Do not show this dialog again.",
		unless the user switched the box with this id off before. A ticked check box switches it
		off from now on.
	*/
	void showDoNotShowAgainMessage(QWidget * parent, const QString & dialogId,
								   const QString & title, const QString & msg);
	/*! Asks a modal question with the given buttons and the check box "Do not show this dialog
		again." and returns the pressed button (a QMessageBox::StandardButton). When the box with
		this id was switched off, nothing is shown and the remembered answer is returned (0 when
		none is remembered; that 0 is remembered then). A ticked check box switches the box off
		and remembers the answer.
	*/
	int showDoNotShowAgainQuestion(QWidget * parent, const QString & dialogId,
								   const QString & title, const QString & question,
								   QMessageBox::StandardButtons buttons);

	/*! Organisation name of the settings store. */
	QString					m_organization;
	/*! Application name of the settings store. */
	QString					m_appName;
	/*! Project file named on the command line. */
	QString					m_initialProjectFile;
	/*! Installation directory: the program's folder (Directories::programDir()). */
	QString					m_installDir;
	/*! True when the splash screen is suppressed. */
	bool					m_noSplashScreen;
	/*! Length limit of the recent-project list (the program keeps the list). */
	unsigned int			m_maxRecentProjects;
	/*! Recently used project files. */
	QStringList				m_recentProjects;
	/*! Number of undo steps. */
	unsigned int			m_maxNumUndoSteps;
	/*! Project file open at the last shutdown. */
	QString					m_lastProjectFile;
	/*! Program started by openFileInTextEditor(). */
	QString					m_textEditorExecutable;
	/*! Two-letter language id: the language the program runs in once it is installed at the
		start (chosen by the command line, the stored choice or the desktop); empty before. An
		empty id is not written.
	*/
	QString					m_langId;
	/*! True when file dialogs are Qt's own instead of the desktop's. */
	bool					m_dontUseNativeDialogs;
	/*! Verbosity level of the console output. */
	int						m_userLogLevelConsole;
	/*! Verbosity level of the log file. */
	int						m_userLogLevelLogfile;
	/*! For each dialog id: true when the box is not shown any more. */
	QMap<QString, bool>		m_doNotShowAgainDialogs;
	/*! For each dialog id: the remembered answer (a QMessageBox::StandardButton). */
	QMap<QString, int>		m_doNotShowAgainDialogAnswers;
};

} // namespace QtVela

#endif // QtVela_SettingsH
