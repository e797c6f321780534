#ifndef HyrPreferencesPageToolsH
#define HyrPreferencesPageToolsH

#include <QWidget>

namespace Ui {
	class HyrPreferencesPageTools;
}

/*! The "External tools" tab of the preferences: paths of the post-processing program, the text
	editor, 7-Zip and the climate data editor, and the ceiling of what a package or downloaded
	archive may unpack to (in MiB). A post-processing program found as "PlotwiseApp"
	in the program's directory can be chosen with its button, which writes the setting at once.
	Paths are not checked.
*/
class HyrPreferencesPageTools : public QWidget {
	Q_OBJECT
public:
	explicit HyrPreferencesPageTools(QWidget * parent);
	~HyrPreferencesPageTools() override;

	/*! Shows the tool paths of the settings and the detected post-processing program. */
	virtual void updateUi();
	/*! Writes the four tool paths, trimmed, and the unpacking ceiling into the settings; never
		refuses.
	*/
	virtual bool storeConfig();

private slots:
	/*! The first (hidden) detected program becomes the setting at once. */
	void on_pushButtonSelectPP1_clicked();
	/*! The detected "PlotwiseApp" becomes the setting at once, also when the dialog is then
		cancelled.
	*/
	void on_pushButtonSelectPP2_clicked();

private:
	/*! The Designer form. Owned. */
	Ui::HyrPreferencesPageTools *	m_ui;
};

#endif // HyrPreferencesPageToolsH
