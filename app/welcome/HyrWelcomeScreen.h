#ifndef HyrWelcomeScreenH
#define HyrWelcomeScreenH

#include <QString>
#include <QUrl>
#include <QWidget>

class QNetworkAccessManager;
class QNetworkReply;

namespace QtVela {
	class AutoUpdater;
}

namespace Ui {
	class HyrWelcomeScreen;
}

/*! The page the main window shows while no project is open: three tool buttons above a text
	browser with one generated HTML page.

	The page holds a navigation line that switches between three lists (recently opened
	projects, the examples shipped with the program, the user's project templates), the chosen
	list with thumbnail, heading, path link and description per project file, and a side bar
	with the update notice and the news text of the maker's web site.

	Every link of the page comes back to onAnchorClicked(): project links and the tool buttons
	become signals for the main window, page links switch the list, removal links edit the
	recent-project list of the settings, web links of the news go to the desktop browser.

	The update information is requested once, by the constructor. The news text is requested by
	every regeneration of the page until the first reply has come; after that never again.

	Texts taken from files (file names, paths, dates) are shown as plain text; the project
	comment is rich text of the project's own editor and is shown as HTML. GUI thread only.
*/
class HyrWelcomeScreen : public QWidget {
	Q_OBJECT
public:
	/*! Builds the widget and starts the update-information request. Does not generate the page:
		the owner calls updateWelcomePage() once.
	*/
	explicit HyrWelcomeScreen(QWidget * parent);
	~HyrWelcomeScreen() override;

	/*! Regenerates the whole page from the settings, the project files and the news and update
		texts, and shows it. While no news reply has come, sends another news request.
	*/
	void updateWelcomePage();

	/*! The HTML of the page last shown, as generated. */
	const QString & pageHtml() const { return m_pageHtml; }

	/*! The address of a project link: the scheme ("h6project:" ...) followed by the path with
		every character but letters, digits, "-", ".", "_", "~" and "/" percent-encoded (UTF-8).
	*/
	static QString projectLink(const QString & scheme, const QString & path);

signals:
	void openProject(QString projectFile);
	void openExample(QString projectFile);
	void openTemplate(QString projectFile);
	void newProjectClicked();
	void openProjectClicked();
	void importH5ProjectClicked();
	/*! An entry was removed from the recent-project list of the settings. */
	void updateRecentList();
	void softwareUpdateRequested();

public slots:
	/*! Link dispatch: "h6project:", "h6example:", "h6template:" emit the open signals with the
		decoded path; "h6remove:<index>" removes that recent project (when the index is valid),
		regenerates the page and emits updateRecentList(); "update:" emits
		softwareUpdateRequested(); "page:recentFiles", "page:demoFiles", "page:templateFiles"
		switch the list (other names keep it) and regenerate the page. Web links (http, https,
		mailto) go to the desktop; any other link is not opened and is logged as a warning.
	*/
	void onAnchorClicked(QUrl link);

private slots:
	void on_toolButtonNewProject_clicked();
	void on_toolButtonOpenProject_clicked();
	/*! Stores the news text of the reply (the section of the current language, else the first
		section, else the whole text), or the failure text, and regenerates the page.
	*/
	void downloadFinished(QNetworkReply * reply);
	void on_toolButtonImportProject_clicked();
	/*! Code 0 with a version above the program's builds the update notice; regenerates the page.
		A version that is not major.minor.patch is logged as a warning and shows no notice.
	*/
	void onUpdateInfoRetrieved(int code, QString newVersion);

private:
	/*! The list of the current page type, heading first. */
	QString recentProjectsList() const;
	/*! The examples (h6p files below the shipped examples folder) or the project templates (h6pp
		files below the user's template folder).
	*/
	QString projectFilesList(bool examples) const;
	/*! The host of the news address, for the side bar texts. */
	QString newsHost() const;

	/*! The Designer form. Owned. */
	Ui::HyrWelcomeScreen *		m_ui;
	/*! Sends the news requests. Child of the widget. */
	QNetworkAccessManager *		m_networkManager;
	/*! HTML of the update notice; empty while no newer version is known. */
	QString						m_updateInfo;
	/*! HTML of the news text or of the download failure; empty until the first news reply. */
	QString						m_newsContent;
	/*! Fetches the update information. Child of the widget. */
	QtVela::AutoUpdater *		m_autoUpdater;
	/*! The list shown: 0 recently opened projects, 1 examples, 2 project templates. */
	int							m_pageType;
	/*! True once a news reply (of any kind) has come: no further request is sent. */
	bool						m_newsReplyReceived;
	/*! The page last shown. */
	QString						m_pageHtml;
};

#endif // HyrWelcomeScreenH
