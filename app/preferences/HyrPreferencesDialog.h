#ifndef HyrPreferencesDialogH
#define HyrPreferencesDialogH

#include <QDialog>

class HyrPreferencesPageAppearance;
class HyrPreferencesPageProject;
class HyrPreferencesPageTools;
class HyrPreferencesPageDirectories;
class HyrPreferencesPageURLs;

namespace Ui {
	class HyrPreferencesDialog;
}

/*! The preferences: five tab pages that edit the application settings (HyrSettings) directly.
	Nothing is copied: edit() fills every page from the settings, OK writes every page back,
	Cancel writes nothing (except what a page writes at once, see HyrPreferencesPageTools).

	Tabs by index: 0 "Appearance", 1 "Project", 2 "Directories", 3 "External tools", 4 "URLs".
	Created once by the main window and reused. GUI thread only.
*/
class HyrPreferencesDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrPreferencesDialog(QWidget * parent);
	~HyrPreferencesDialog() override;

	/*! Fills the pages from the settings, brings the tab 'page' to the front (an index outside
		0 to 4 keeps the current tab) and runs the dialog; true when it ended with OK.
	*/
	bool edit(int page);
	/*! Fills the pages from the settings. */
	void updateUi();

	/*! Puts the page in place of the page of its kind, at the same tab with the same title; the
		former page is deleted. For pages of a derived class (tests, pages that check more).
	*/
	void replacePage(HyrPreferencesPageAppearance * page);
	void replacePage(HyrPreferencesPageProject * page);
	void replacePage(HyrPreferencesPageTools * page);
	void replacePage(HyrPreferencesPageDirectories * page);
	void replacePage(HyrPreferencesPageURLs * page);

public slots:
	/*! Closes with Accepted only when every page stored its input. */
	void accept() override;

private:
	/*! Stores the pages in the order tools, directories, appearance, project, URLs; a page that
		refuses its input becomes the current tab and ends the storing (false). Tells the user
		when the style or the font size changed, which acts only after a restart.
	*/
	bool storeConfig();
	/*! Puts 'page' at the tab of 'current' and deletes 'current'. */
	template <typename Page>
	void replace(Page *& current, Page * page);

	/*! The Designer form. Owned. */
	Ui::HyrPreferencesDialog *		m_ui;
	HyrPreferencesPageAppearance *	m_pageAppearance;
	HyrPreferencesPageProject *		m_pageProject;
	HyrPreferencesPageTools *		m_pageTools;
	HyrPreferencesPageDirectories *	m_pageDirectories;
	HyrPreferencesPageURLs *		m_pageURLs;
};

#endif // HyrPreferencesDialogH
